// SPDX-License-Identifier: GPL-3.0-or-later
// assetgen: draws every picture and synthesises every sound of the game.
//
//   assetgen --res DIR --data DIR --wav DIR [--pictures] [--sounds] [--only NAME]
//            [--check-map FILE] [--levels]
//
// Pictures go to --res (compiled into the game) and --data (the title frames); sounds are
// written as WAV files into --wav for tools/regen.sh to encode. Without --pictures or
// --sounds both are made. Every random choice comes from fixed seeds, so two runs give
// the same files.
#include "paint/pictures.h"
#include "synth/catalogue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QString resDir, dataDir, wavDir, checkMap, only;
    bool pictures = false, sounds = false, levels = false;
    for (int i = 1; i < argc; ++i) {
        auto arg = [&](const char *name) { return std::strcmp(argv[i], name) == 0 && i + 1 < argc; };
        if (arg("--res")) resDir = argv[++i];
        else if (arg("--data")) dataDir = argv[++i];
        else if (arg("--wav")) wavDir = argv[++i];
        else if (arg("--check-map")) checkMap = argv[++i];
        else if (arg("--only")) only = argv[++i];
        else if (std::strcmp(argv[i], "--pictures") == 0) pictures = true;
        else if (std::strcmp(argv[i], "--sounds") == 0) sounds = true;
        else if (std::strcmp(argv[i], "--levels") == 0) levels = true;
        else {
            std::fprintf(stderr, "usage: assetgen --res DIR --data DIR --wav DIR [--pictures] [--sounds] "
                                 "[--only NAME] [--check-map FILE]\n");
            return 2;
        }
    }
    if (!pictures && !sounds) pictures = sounds = true;
    QElapsedTimer clock;
    clock.start();
    PictureCatalogue cat;

    if (pictures) {
        if (resDir.isEmpty() || dataDir.isEmpty()) {
            std::fprintf(stderr, "pictures need --res and --data\n");
            return 2;
        }
        QDir().mkpath(resDir);
        QDir().mkpath(dataDir);
        makeGalaxyMap(cat, resDir);
        makeTitleArt(cat, resDir);
        makeControls(cat, resDir);
        makeOrnaments(cat, resDir);
        makeBadges(cat, resDir);
        makeGameOver(cat, resDir);
        makeTitleFrames(cat, dataDir);
        if (!checkMap.isEmpty()) drawGalaxyMapCheck(drawGalaxyMap()).save(checkMap);
        std::printf("pictures: %zu files, %.1f s\n", cat.notes().size(), clock.elapsed() / 1000.0);
    }
    std::vector<SoundNote> soundNotes;
    if (sounds) {
        if (wavDir.isEmpty()) {
            std::fprintf(stderr, "sounds need --wav\n");
            return 2;
        }
        QDir().mkpath(wavDir);
        int n = renderAllSounds(wavDir.toStdString(), only.toStdString(), levels, &soundNotes);
        std::printf("sounds: %d files, %.1f s\n", n, clock.elapsed() / 1000.0);
    }
    if (pictures) writeResourceIndex(cat, soundNotes, resDir);
    return 0;
}
