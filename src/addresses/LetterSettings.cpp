/*
 * Keeps the letter dialog's four switches, subject and body in a settings section as a table of
 * six named values, each with its member or accessor and its default. The constructor applies the
 * table's defaults, and Load and Save run the same table against an MKremontaRegistry section.
 * Subject and body are written through the SetSubject and SetBody accessors, so an empty value
 * falls back to the default in every path that goes through the table.
 */
#include "addresses/LetterSettings.h"

#include "addresses/LetterPdf.h"
#include "common/CommaText.h"

namespace {
// The body default in stored form: the default lines joined as comma text, the same form in which
// MemoInhalt is written.
QString DefaultBodyText()
{
    return JoinCommaText(Letter::DefaultBody());
}
} // namespace

// Subject and body use accessors instead of member pointers so that a read value passes the
// empty-value rules of SetSubject and SetBody; the body list is joined to comma text for storing
// and split again on reading.
const std::array<Stored::Value<LetterSettings>, 6> LetterSettings::Values = {{
    {"ShowAbsenderZeile", &LetterSettings::ShowAbsenderZeile, true},
    {"ShowAbsender", &LetterSettings::ShowAbsender, true},
    {"ShowBetreff", &LetterSettings::ShowBetreff, true},
    {"ShowDatum", &LetterSettings::ShowDatum, true},
    {"Betreff", Stored::Accessor<LetterSettings, QString>{[](const LetterSettings& s) { return s.Betreff; },
                                                           [](LetterSettings& s, QString v) { s.SetSubject(v); }},
     Letter::DefaultSubject},
    {"MemoInhalt",
     Stored::Accessor<LetterSettings, QString>{[](const LetterSettings& s) { return JoinCommaText(s.Body); },
                                               [](LetterSettings& s, QString v) { s.SetBody(SplitCommaText(v)); }},
     &DefaultBodyText},
}};

LetterSettings::LetterSettings()
{
    Stored::ApplyDefaults(*this, Values);
}

void LetterSettings::Load()
{
    MKremontaRegistry store;
    Stored::LoadValues(store, QString::fromLatin1(Section), *this, Values);
}

bool LetterSettings::Save() const
{
    MKremontaRegistry store;
    return Stored::SaveValues(store, QString::fromLatin1(Section), *this, Values);
}

void LetterSettings::SetSubject(const QString& subject)
{
    Betreff = subject.isEmpty() ? QString::fromLatin1(Letter::DefaultSubject) : subject;
}

void LetterSettings::SetBody(const QStringList& lines)
{
    // A body of nothing but one empty line stores as an empty text, which loads as the default.
    const bool empty = lines.isEmpty() || (lines.size() == 1 && lines.first().isEmpty());
    // Any other list is kept as given, including empty lines inside it or at its end.
    Body = empty ? Letter::DefaultBody() : lines;
}
