// The start-up steps around the windows: Qt's own French texts and the
// window's first place.
#pragma once

class QLocale;
class QWidget;

namespace kalimbra {

// Qt's own texts (the edit menu of a field, standard buttons) in the
// language of `locale`, when Qt's translations for it are installed.
void installQtTranslations(const QLocale& locale);

void centreOnScreen(QWidget* window);

}  // namespace kalimbra
