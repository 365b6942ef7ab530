#include "shell/PageSizeList.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

void FillPageSizeList(QComboBox* list, MPageFamily family)
{
    const int index = list->currentIndex();
    const QSignalBlocker blocker(list);
    list->clear();
    const QStringList texts = PageSizeTexts(family);
    for (int i = 0; i < texts.size(); ++i) {
        // The dashes between the sizes are a separator line that cannot be chosen; it keeps its
        // place, so the stored indexes of the entries after it keep their meaning.
        if (texts[i].count(QLatin1Char('-')) == texts[i].size())
            list->insertSeparator(i);
        else
            list->addItem(texts[i]);
    }
    list->setCurrentIndex(std::max(index, 0));
}

void SelectPageSizeEntry(QComboBox* list, int index)
{
    list->setCurrentIndex(index == PageSizeSeparatorIndex ? PageSizeBaseSheetIndex : index);
}
