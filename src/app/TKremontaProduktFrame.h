#pragma once
// Frame 1110: a short presentation of the companion financing-calculation product with a
// contact and order form whose "send" opens a prepared mail to the maker.

#include "shell/TBaseFrame.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

class TKremontaProduktFrame : public TBaseFrame {
    Q_OBJECT
public:
    explicit TKremontaProduktFrame(QWidget* owner);

    void InitFrame(QWidget* parent, TBaseFrame* ownerFrame, int frameId, TBaseFrameFactory* factory) override;

    // "Anfrage senden": checks the form and opens the mail.
    void ButtonSendenClick();

private:
    void BuildContent();
    QWidget* BuildPresentation();
    QWidget* BuildOrderForm();

    QLineEdit* EditName = nullptr;
    QLineEdit* EditFirma = nullptr;
    QLineEdit* EditStrasse = nullptr;
    QLineEdit* EditPlzOrt = nullptr;
    QLineEdit* EditTelefon = nullptr;
    QLineEdit* EditEMail = nullptr;
    QPlainTextEdit* MemoNachricht = nullptr;
    QCheckBox* CheckBoxTestversion = nullptr;
};
