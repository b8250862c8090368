#ifndef LangController_HeaderFile
#define LangController_HeaderFile

#include <QObject>
#include <QStringList>
#include <QTranslator>

class PersistentSettings;
class QQuickItem;

//! The language of the user interface: English (the source texts) and one
//! language per "zelvora_<Language>.qm" file of the resources' translations
//! folder, the choice kept under "langStr".
class LangController : public QObject
{
  Q_OBJECT
  Q_PROPERTY(QString emptyString READ emptyString NOTIFY languageChanged)
public:
  //! "langController"
  static const char* THE_PROPERTY_NAME;

  //! The controller published in the item's QML root context, or null.
  static LangController* getInstance(QQuickItem* theItem);

  //! Chooses the stored "langStr" when it names a listed language, else the
  //! input method's language (English without its file); stores nothing.
  explicit LangController(PersistentSettings* theSettings);
  ~LangController() override;

  //! "English" first, then the languages of the translation files in
  //! directory order.
  QStringList getLanguages() const;
  //! Index of the input method's language, 0 when it has no file.
  int getUserInputLanguage() const;
  //! Switches to theIndex (English for one out of range): false when it is
  //! current already. A file that fails to load is reported through the
  //! messenger (fail; a box only when a window exists), English stays in
  //! force and shown (current index 0), and nothing is stored; otherwise
  //! theToSave writes the language name under "langStr". languageChanged
  //! follows every true result.
  bool setLanguage(int theIndex, bool theToSave);
  //! "changelog.html" for English, else "changelog_<Language>.html".
  QString getHistoryFile() const;
  //! Index of the language in use; -1 before the first setLanguage.
  int CurrentLanguage() const { return myCurrentLanguage; }

  //! Always empty: QML appends it to translated texts so they follow
  //! languageChanged.
  QString emptyString() const { return QString(); }

signals:
  void languageChanged();

private:
  PersistentSettings* mySettings;
  QTranslator myTranslator;
  int myCurrentLanguage;
};

#endif
