#pragma once
// The built-in image library: every picture with its Tag, its hint ("description|source") and
// the Qt resource it is loaded from. The pictures come from tools/imagegen; resources.qrc
// compiles them in (InitTavrinoResources() makes them loadable).

#include <span>

struct ImageLibraryEntryInfo {
    int Tag;
    const char* Hint;     // short hint, a vertical bar, long hint
    const char* Resource; // Qt resource path, e.g. ":/library/3140.jpg"
};

// The 47 entries in library order: company logos (the maker's twice), the logos 20, 10, 30, the
// PV roof picture, the two sun pictures, the backgrounds and the house symbols.
std::span<const ImageLibraryEntryInfo> ImageLibraryEntries();
// The resource of the entry with this tag; null for a tag that is not in the library.
const char* ImageLibraryResource(int tag);
