#ifndef OptionListModel_HeaderFile
#define OptionListModel_HeaderFile

#include <OptionItem.h>

#include <NCollection_IndexedDataMap.hxx>

#include <QAbstractListModel>

//! An options page: typed rows (group headers, switches, combos, sliders)
//! kept in insertion order under their ids, each persisted under its id in
//! one storage of the settings. Every stored change is announced by
//! optionChanged. Pages add their rows in their constructors only.
class OptionListModel : public QAbstractListModel
{
  Q_OBJECT
public:
  enum Role
  {
    IDRole = Qt::UserRole + 1, //!< 257
    NameRole,
    ValueRole,
    DefaultValueRole,
    MinValueRole,
    MaxValueRole,
    ValuesListRole,
    CtrlRole,
    VisibleRole,
    EnabledRole //!< 266
  };
  Q_ENUM(Role)

  enum EnableState
  {
    EnableState_Enabled = 0,
    EnableState_Disabled = 1
  };
  Q_ENUM(EnableState)

  enum AppearanceClass
  {
    AppearanceClass_Normal = 0,
    AppearanceClass_Advanced = 1 //!< hidden while at its default, until UnhideAdvanced
  };
  Q_ENUM(AppearanceClass)

  //! theSettings is also the QObject parent; null makes the empty
  //! placeholder that the QML type registration creates.
  explicit OptionListModel(PersistentSettings* theSettings = nullptr);

  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  //! Invalid for a row or role out of range; name and labels are translated
  //! on every read.
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  //! False for a row or role out of range, IDRole, DefaultValueRole, and a
  //! value the row cannot hold (ValueRole: a switch takes only a bool, a
  //! combo an integer within its labels, a slider an integer within its
  //! bounds; a group nothing). Name, value, bounds and control kind return
  //! false when equal to the current content. A new value is stored, written
  //! to the row's storage and announced by optionChanged, then dataChanged.
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
  QHash<int, QByteArray> roleNames() const override;

  Q_INVOKABLE bool setOptionText(int theIndex, QString theOption);
  //! Invalid QVariant for an absent id.
  Q_INVOKABLE QVariant getOptionDefaultValue(QString theID) const;
  //! Invalid QVariant for an absent id.
  Q_INVOKABLE QVariant getOptionValue(QString theID) const;
  Q_INVOKABLE bool setOptionValue(int theIndex, QVariant theValue);
  //! False for an absent id.
  Q_INVOKABLE bool setOptionValue(QString thID, QVariant theValue);
  //! True only while updateTranslation announces the new texts.
  Q_INVOKABLE bool isCurrentIndexBlocked() const { return myIsCurrentIndexBlocked; }
  //! Every row back to its default, except combos whose default is -1.
  Q_INVOKABLE void restoreSettings();

  //! Row of theId (column 0), or an invalid index.
  QModelIndex findOptionIndex(const QString& theId) const;
  //! Whether the row's storage holds a value under its id.
  bool isSavedOption(const OptionItem& theItem) const;
  //! One dataChanged over all rows for NameRole and ValuesListRole, with the
  //! current-index block set meanwhile.
  void updateTranslation();

  //! Announces every advanced row as visible.
  virtual void UnhideAdvanced();
  //! The text translated in the context of the page's class name.
  virtual QString translate(const TCollection_AsciiString& theText) const;

  //! The settings object; null for a placeholder.
  PersistentSettings* Settings() const { return mySettings; }

signals:
  void optionChanged(QString theOptionId, QVariant theValue);

protected:
  //! Appends a group header; nothing is read or stored.
  void newGroup(const QString& theId, const char* theLabel, AppearanceClass theAppearance = AppearanceClass_Normal);
  //! Appends a switch; a stored value other than "true"/"false" comes up at
  //! the default, is written back and reported at trace gravity.
  void addBoolOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                     bool theDefault, EnableState theState = EnableState_Enabled,
                     AppearanceClass theAppearance = AppearanceClass_Normal);
  //! Appends a combo; a stored index that is no integer or lies outside the
  //! labels comes up at the default, is written back and reported at trace
  //! gravity ("Error: enum option <id> was set out of range; switch to
  //! default value!").
  void addEnumOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                     const quorvane::handle<OptionValueLabels>& theValues, int theDefault,
                     EnableState theState = EnableState_Enabled,
                     AppearanceClass theAppearance = AppearanceClass_Normal);
  //! Appends a slider (default, minimum, maximum); out-of-range or non-integer
  //! stored numbers as for a combo ("Error: range option <id> ...").
  void addRangeOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                      int theDefault, int theMin, int theMax, EnableState theState = EnableState_Enabled,
                      AppearanceClass theAppearance = AppearanceClass_Normal);
  //! Clear a row's visible or enabled flag while building, silently; an
  //! absent id does nothing.
  void hideOption(const QString& theId);
  void disableOption(const QString& theId);

  //! The row of theId, or null; for pages that adjust a row while building.
  OptionItem* changeOption(const QString& theId);

private:
  //! Appends theItem (id, label, kind, storage and bounds set) with its
  //! stored value, visibility and state.
  void addRow(OptionItem& theItem, const QVariant& theDefault, EnableState theState, AppearanceClass theAppearance,
              const char* theKind);

  //! The stored value of a new row when theIsValid accepts it (in the row's
  //! type); else the default, written back and reported at trace gravity.
  QVariant readStored(PersistentSettings::Storage theStorage, const QString& theId, const QVariant& theDefault,
                      QVariant theIsValid(const OptionItem&, const QVariant&), const OptionItem& theItem,
                      const char* theKind) const;

private:
  PersistentSettings* mySettings;
  NCollection_IndexedDataMap<QString, OptionItem, OptionItem::Hasher> myOptions;
  bool myIsCurrentIndexBlocked;
};

#endif
