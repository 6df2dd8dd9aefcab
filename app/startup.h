// The start-up steps around the windows: Qt's own French texts.
#pragma once

class QLocale;

namespace kalimbra {

// Qt's own texts (the edit menu of a field, standard buttons) in the
// language of `locale`, when Qt's translations for it are installed.
void installQtTranslations(const QLocale& locale);

}  // namespace kalimbra
