#pragma once
// What the letter dialog remembers between uses, in the settings section "AnschreibenDlg"
// (besides its position): the four show switches, the subject and the body. An empty stored (or
// edited) subject loads as "Betreff: Anfrage", an empty stored body as the five-line default
// letter; the body is kept as comma text, one item a line.

#include "common/StoredValues.h"

#include <QString>
#include <QStringList>
#include <array>

struct LetterSettings {
    static constexpr char Section[] = "AnschreibenDlg";
    static constexpr int DefaultLeft = 220;
    static constexpr int DefaultTop = 120;

    bool ShowAbsenderZeile = true;
    bool ShowAbsender = true;
    bool ShowBetreff = true;
    bool ShowDatum = true;
    QString Betreff;    // never empty once loaded
    QStringList Body;   // never empty once loaded

    static const std::array<Stored::Value<LetterSettings>, 6> Values;

    // The values of a fresh account.
    LetterSettings();
    void Load();
    // False when the store could not take a value (the later ones are then not written).
    bool Save() const;

    // The empty-value rules of loading, also for what the user leaves in the dialog.
    void SetSubject(const QString& subject);
    void SetBody(const QStringList& lines);
};
