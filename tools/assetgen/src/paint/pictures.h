// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture of the game. Each maker writes its files and notes them in the catalogue
// that becomes res/README.md.
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

struct PictureNote {
    QString file;   // name inside its folder
    QString folder; // "res" or "data"
    int width = 0, height = 0;
    QString what;
};

class PictureCatalogue {
public:
    void save(const QImage &img, const QString &folderPath, const QString &folder, const QString &file,
              const QString &what, int jpegQuality = -1);
    const std::vector<PictureNote> &notes() const { return notes_; }

private:
    std::vector<PictureNote> notes_;
};

QImage drawGalaxyMap();
// the map with the markers of all 96 objects on top, for looking at the contrast
QImage drawGalaxyMapCheck(const QImage &map);

void makeGalaxyMap(PictureCatalogue &cat, const QString &resDir);
void makeTitleArt(PictureCatalogue &cat, const QString &resDir);
void makeControls(PictureCatalogue &cat, const QString &resDir);    // star, OK, hand, power scale and bar
void makeOrnaments(PictureCatalogue &cat, const QString &resDir);   // corner pieces of the screens
void makeBadges(PictureCatalogue &cat, const QString &resDir);      // menu panel picture and the icons
void makeGameOver(PictureCatalogue &cat, const QString &resDir);
void makeTitleFrames(PictureCatalogue &cat, const QString &dataDir);

struct SoundNote;
// res/res.qrc and res/README.md from the catalogue (and the sounds, when made)
void writeResourceIndex(const PictureCatalogue &cat, const std::vector<SoundNote> &sounds, const QString &resDir);

// shared pieces of the title pictures
QImage drawTitleWord(int width, int height, double glow);

class QPainter;
class QPainterPath;
class QColor;
// chrome letters with a rim, as in the title
void paintChromeWord(QPainter &p, const QPainterPath &word, const QColor &sky, const QColor &deep, const QColor &rim,
                     double rimWidth);
