#include "puzzle/QuandleGamePlaySave.h"

void QuandleGamePlaySave::SetCorrect(int value) {
    if (value == _correct) return;
    _correct = value;
    OnCorrectChanged.Raise();
}

void QuandleGamePlaySave::SetIncorrect(int value) {
    if (value == _incorrect) return;
    _incorrect = value;
    OnIncorrectChanged.Raise();
}

void QuandleGamePlaySave::ResetForTests() {
    OnCorrectChanged = engine::Event<>{engine::Event<>::WithNoOpListener{}};
    OnIncorrectChanged = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}
