// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/pictures.h"
#include "paint/raster.h"
#include "synth/catalogue.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

void PictureCatalogue::save(const QImage &img, const QString &folderPath, const QString &folder, const QString &file,
                            const QString &what, int jpegQuality)
{
    savePicture(img, QDir(folderPath).filePath(file), jpegQuality);
    notes_.push_back({file, folder, img.width(), img.height(), what});
}

void writeResourceIndex(const PictureCatalogue &cat, const std::vector<SoundNote> &sounds, const QString &resDir)
{
    std::vector<PictureNote> res;
    for (const auto &n : cat.notes())
        if (n.folder == "res") res.push_back(n);
    std::sort(res.begin(), res.end(), [](const PictureNote &a, const PictureNote &b) { return a.file < b.file; });

    QFile qrc(QDir(resDir).filePath("res.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write res.qrc\n");
        std::exit(1);
    }
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const auto &n : res) q << "    <file>" << n.file << "</file>\n";
    q << "</qresource>\n</RCC>\n";

    QFile md(QDir(resDir).filePath("README.md"));
    if (!md.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write README.md\n");
        std::exit(1);
    }
    QTextStream m(&md);
    m << "# Pictures compiled into the game\n\n"
         "Made by `tools/assetgen` (run `tools/regen.sh`); do not edit by hand. `res.qrc` lists them all\n"
         "under the prefix `/`, so `:/galaxy.jpg` is the galaxy map.\n\n"
         "The hand pointer `hand.png` has its hot spot (the fingertip) at pixel (10, 1).\n\n"
         "The bevel pieces are in the colour of their section and transparent elsewhere. A left piece\n"
         "sits at the left end of a title bar, above the section stripe (main screen: x 776 on the rows\n"
         "y 176, 264, 456; battle, log and state screens: (8, 8)); a right piece at the right end of the\n"
         "bar (main screen x 1008; the other screens (504, 8)); a stripe end (8 × 8) below the stripe\n"
         "(main screen x 776, y 248, 440, 704 or 760; battle screen (8, 256); log and state screens at\n"
         "the stripe's lower end).\n\n"
         "| File | Size (px) | What it is |\n|---|---|---|\n";
    for (const auto &n : res) m << "| `" << n.file << "` | " << n.width << " × " << n.height << " | " << n.what << " |\n";

    std::vector<PictureNote> data;
    for (const auto &n : cat.notes())
        if (n.folder == "data") data.push_back(n);
    if (!data.empty()) {
        m << "\nPictures in `data/` (read from disk by the menu screen, not compiled in):\n\n"
             "| File | Size (px) | What it is |\n|---|---|---|\n";
        for (const auto &n : data)
            m << "| `" << n.file << "` | " << n.width << " × " << n.height << " | " << n.what << " |\n";
    }
    if (!sounds.empty()) {
        m << "\nSounds in `data/` (MP3; effects mono 44.1 kHz 96 kbit/s, music stereo 44.1 kHz 128 kbit/s;\n"
             "the encoder adds about 50 ms of padding to each length):\n\n"
             "| File | Length (s) | What it is |\n|---|---|---|\n";
        for (const auto &s : sounds)
            m << "| `" << QString::fromStdString(s.name) << ".mp3` | " << QString::number(s.seconds, 'f', 2) << " | "
              << QString::fromStdString(s.what) << " |\n";
    }
}
