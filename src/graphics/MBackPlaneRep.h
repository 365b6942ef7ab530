#pragma once
// A background picture (a plan, a photo of the roof) stretched over the representation's box.
// Bitmap, JPEG, PNG and SVG files are read; a file that cannot be read leaves the plane
// without a picture, and such a plane draws nothing.

#include "graphics/MBaseRep.h"

#include <QImage>

class MBackPlaneRep : public MBaseRep {
public:
    static constexpr int BackPlaneRepTyp = 10;

    // Loads the picture when fileName is not empty; a failure is silent (PictureLoaded false).
    MBackPlaneRep(MBaseStructur* ownerList, double x, double y, int typeNum, int objId,
                  const QString& fileName);

    // A new plane in `target` with position, catalogue numbers, file name (loaded anew) and the
    // four colours.
    MBaseRep* Clone(MBaseStructur& target) const override;
    // A flat background has no depth.
    void ComputeDepth(const MVirtualView*) override {}
    // "BackBitmapFilename" into FileName; an existing file is loaded (PictureLoaded tells
    // whether it could be read), a missing one leaves the picture as it is.
    void LoadFromRegistry(MKremontaRegistry& store, const QString& section) override;
    // "BackBitmapFilename" = FileName; a failing write is swallowed.
    void SaveToRegistry(MKremontaRegistry& store, const QString& section) override;
    void ReadFromStream(QDataStream& stream) override;
    void WriteToStream(QDataStream& stream) const override;
    // The picture stretched into the box (nothing when it is not loaded), then the caption font.
    void DrawPdf(const MVirtualView& view, MPdfEngine& pdf) override;
    void Draw(MVirtualView& view) override;

    QString FileName;
    QImage Picture;
    bool PictureLoaded = false;

private:
    // Replaces Picture with the file's picture; PictureLoaded tells whether that worked.
    void LoadPicture();
};
