#pragma once
// The page-size list of a hand-out's settings (house module, slides): the family's eight entries
// with the separator line in its place, so stored indexes keep their meaning.

#include "common/PageFormats.h"

class QComboBox;

// Refills the list for `family`, keeping the selected index.
void FillPageSizeList(QComboBox* list, MPageFamily family);
// Selects a stored index; the separator selects the base sheet, an index outside the list
// nothing, which the page size treats as the base sheet.
void SelectPageSizeEntry(QComboBox* list, int index);
