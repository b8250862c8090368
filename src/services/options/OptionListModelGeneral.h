#ifndef OptionListModelGeneral_HeaderFile
#define OptionListModelGeneral_HeaderFile

#include <OptionListModel.h>

#include <NCollection_Vector.hxx>

class LangController;
class QQuickItem;
class VersionHistory;

//! The general page: display, interaction, performance counters, advanced
//! and debugging rows, and the sky-box images found in the compiled-in and
//! the user's environment-map folders.
class OptionListModelGeneral : public OptionListModel
{
  Q_OBJECT
public:
  //! "mainOptionsModel"
  static const char* THE_PROPERTY_NAME;

  //! The page published in the item's QML root context, or null.
  static OptionListModelGeneral* getInstance(QQuickItem* theItem);

  //! Builds the environment-map list, then every row. theHistory may be
  //! null (no Updates group); theLanguages gives the "langEnum" choices and
  //! the language in use (English alone when null).
  OptionListModelGeneral(PersistentSettings* theSettings, VersionHistory* theHistory, LangController* theLanguages);

  //! The file of the environment map at theIndex: the user's "_cube" file,
  //! the compiled-in "_cube" file, the user's or compiled-in file of the
  //! entry, a "_sphere" file of the base name, else the bare entry; empty
  //! for an index outside the list.
  TCollection_AsciiString envMapPath(int theIndex) const;

  //! Entries of the environment-map list (base name, dot, extension).
  const NCollection_Vector<TCollection_AsciiString>& EnvMaps() const { return myEnvMaps; }

  //! The base's setData; a new "isHighLight" value then enables or disables
  //! the four rows that follow it.
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;

private:
  //! One entry per base name, the compiled-in folder first, the white room
  //! first of all; names that are only "_cube" or "_sphere" are skipped.
  void initEnvMapList();

private:
  TCollection_AsciiString myUserEnvMapFolder;
  TCollection_AsciiString myResEnvMapFolder;
  NCollection_Vector<TCollection_AsciiString> myEnvMaps;
};

#endif
