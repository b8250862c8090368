#ifndef OptionListModelImportExport_HeaderFile
#define OptionListModelImportExport_HeaderFile

#include <OptionListModel.h>

#include <LengthUnit.h>

class QQuickItem;

//! The import/export page: one row per exchange option of a format, its id
//! the name of the kernel parameter the format's reader or writer consults
//! (but "write.jt.version0"). The page neither declares nor sets them.
class OptionListModelImportExport : public OptionListModel
{
  Q_OBJECT
public:
  //! "importExportOptionsModel"
  static const char* THE_PROPERTY_NAME;

  //! The page published in the item's QML root context, or null.
  static OptionListModelImportExport* getInstance(QQuickItem* theItem);

  //! Builds every row: the unit group, the format groups, the two XCAF
  //! document groups.
  explicit OptionListModelImportExport(PersistentSettings* theSettings);

  //! A length-unit option text translated in the context "UnitsTools",
  //! any other text in this page's context.
  QString translate(const TCollection_AsciiString& theText) const override;

  //! A combo of the 11 length units (index = unit - 1).
  void addUnitsOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                      LengthUnit theDefault, EnableState theState = EnableState_Enabled,
                      AppearanceClass theAppearance = AppearanceClass_Normal);

private:
  void addStepImportOptions();
  void addStepExportOptions();
  void addIgesImportOptions();
  void addIgesExportOptions();
  void addGltfOptions();
  void addJtOptions();
  void addPlyOptions();
  void addStlOptions();
  void addOffOptions();
  void addObjOptions();
  void addGmshOptions();
  void addDxfOptions();
};

#endif
