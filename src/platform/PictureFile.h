#pragma once
// Reading a picture file the user named (a wall picture, a background plane). Only a regular file
// of a bounded size is read: a stored name may point at a FIFO or a device, whose reading would
// never end, or at a huge file. Anything else counts like a missing file: a null picture.

#include <QImage>
#include <QString>

// Files larger than this are not read, MB.
inline constexpr qint64 PictureFileLimitMb = 64;

// The picture in `fileName`, its format taken from the content and its orientation applied; a
// null picture when the name is empty, names no regular file, the file is too large or holds no
// readable picture.
QImage ReadPictureFile(const QString& fileName);
