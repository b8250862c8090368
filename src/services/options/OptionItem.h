#ifndef OptionItem_HeaderFile
#define OptionItem_HeaderFile

#include <PersistentSettings.h>

#include <NCollection_Array1.hxx>
#include <NCollection_DefaultHasher.hxx>
#include <NCollection_Shared.hxx>
#include <TCollection_AsciiString.hxx>

#include <QHash>
#include <QString>
#include <QVariant>

#include <initializer_list>

//! Untranslated choice labels of a combo row, indexed from 0; a page builds
//! one array and may share it between rows.
typedef NCollection_Shared<NCollection_Array1<TCollection_AsciiString>> OptionValueLabels;

//! A new label array of theTexts (UTF-8), indexed from 0.
inline quorvane::handle<OptionValueLabels> MakeOptionLabels(std::initializer_list<const char*> theTexts)
{
  quorvane::handle<OptionValueLabels> aLabels = new OptionValueLabels(0, int(theTexts.size()) - 1);
  int anIndex = 0;
  for (const char* aText : theTexts)
  {
    aLabels->SetValue(anIndex++, aText);
  }
  return aLabels;
}

//! One row of an option page.
struct OptionItem
{
  QString Id;                      //!< also the settings key of the value
  TCollection_AsciiString Name;    //!< untranslated label (UTF-8)
  QVariant Value;                  //!< bool (switch), index (combo), int (slider), invalid (group)
  QVariant DefaultValue;           //!< same type as Value
  int MinValue = 0;                //!< slider bounds; 0 for other kinds
  int MaxValue = 0;
  bool IsVisible = true;
  bool IsEnabled = true;
  bool IsAdvanced = false;
  quorvane::handle<OptionValueLabels> ValueLabels; //!< combo labels; null for other kinds
  QString Control;                 //!< "group", "switch", "combo" or "slider"
  PersistentSettings::Storage Storage = PersistentSettings::Storage_Roaming;

  //! Row ids hashed with Qt's string hash, compared as strings.
  struct Hasher
  {
    static int HashCode(const QString& theId, const int theUpper)
    {
      return NCollection_HashDetail::Bucket(static_cast<std::uint64_t>(qHash(theId)), theUpper);
    }
    static bool IsEqual(const QString& theId1, const QString& theId2) { return theId1 == theId2; }
  };
};

#endif
