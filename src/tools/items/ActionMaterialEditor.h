#ifndef ActionMaterialEditor_HeaderFile
#define ActionMaterialEditor_HeaderFile

#include <ActionBase.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <Image_Texture.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Vector.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <QColor>
#include <QStringList>

class CmdAppItem;

//! The material editor: the colours and visual materials of the document as
//! rows ("<no material>" first, colours, then materials), the entries the
//! selected parts use, the parameters of one active entry read and changed,
//! presets from the kernel's named materials, and the structural edits:
//! create, delete, remove unused, merge duplicates, assign to the selection.
//! Colours reach QML sRGB-encoded and opaque; the document keeps them linear.
class ActionMaterialEditor : public ActionBase
{
  Q_OBJECT
  Q_PROPERTY(QStringList presets MEMBER myPresets NOTIFY presetsChanged)
  Q_PROPERTY(QStringList materials MEMBER myMaterials NOTIFY materialsChanged)
  Q_PROPERTY(int nbMaterials READ getNbMaterials NOTIFY materialsChanged)
  Q_PROPERTY(int activePreset READ findPresetForActiveMaterial NOTIFY activeMaterialChanged)
  Q_PROPERTY(bool hasActiveMaterial READ getHasActiveMaterial NOTIFY activeMaterialChanged)
  Q_PROPERTY(int activeMaterial MEMBER myActiveRow NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString activeMaterialName MEMBER myActiveName NOTIFY activeMaterialChanged)
  Q_PROPERTY(bool isEmptySelection MEMBER myIsEmptySelection NOTIFY usedMaterialsChanged)
  Q_PROPERTY(QStringList usedMaterials MEMBER myUsedMaterials NOTIFY usedMaterialsChanged)
  Q_PROPERTY(int nbUsedMaterials READ getNbUsedMaterials NOTIFY usedMaterialsChanged)
  Q_PROPERTY(int activeMaterialInUsed MEMBER myActiveInUsed NOTIFY activeMaterialChanged)
  Q_PROPERTY(int workflow READ getWorkflow NOTIFY activeMaterialChanged)
  Q_PROPERTY(bool hasMaterial READ getHasMaterial NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor color READ getColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(float transparency READ getTransparency NOTIFY activeMaterialChanged)
  Q_PROPERTY(int doubleSided READ getDoubleSided NOTIFY activeMaterialChanged)
  Q_PROPERTY(int alphaMode READ getAlphaMode NOTIFY activeMaterialChanged)
  Q_PROPERTY(float alphaCutOff READ getAlphaCutOff NOTIFY activeMaterialChanged)
  Q_PROPERTY(bool hasCommon READ getHasCommon NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor commonAmbientColor READ getCommonAmbientColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor commonDiffuseColor READ getCommonDiffuseColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor commonSpecularColor READ getCommonSpecularColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor commonEmissiveColor READ getCommonEmissiveColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(float commonTransparency READ getCommonTransparency NOTIFY activeMaterialChanged)
  Q_PROPERTY(float commonShininess READ getCommonShininess NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString commonDiffuseTexturePath READ getCommonDiffuseTexturePath NOTIFY activeMaterialChanged)
  Q_PROPERTY(bool hasPbr READ getHasPbr NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor pbrBaseColor READ getPbrBaseColor NOTIFY activeMaterialChanged)
  Q_PROPERTY(QColor pbrEmission READ getPbrEmission NOTIFY activeMaterialChanged)
  Q_PROPERTY(float pbrTransparency READ getPbrTransparency NOTIFY activeMaterialChanged)
  Q_PROPERTY(float pbrMetallic READ getPbrMetallic NOTIFY activeMaterialChanged)
  Q_PROPERTY(float pbrRoughness READ getPbrRoughness NOTIFY activeMaterialChanged)
  Q_PROPERTY(float pbrRefractionIndex READ getPbrRefractionIndex NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString pbrBaseColorTexturePath READ getPbrBaseColorTexturePath NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString pbrMetallicRoughnessTexturePath READ getPbrMetallicRoughnessTexturePath NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString pbrEmissiveTexturePath READ getPbrEmissiveTexturePath NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString pbrNormalTexturePath READ getPbrNormalTexturePath NOTIFY activeMaterialChanged)
  Q_PROPERTY(QString pbrOcclusionTexturePath READ getPbrOcclusionTexturePath NOTIFY activeMaterialChanged)
public:
  explicit ActionMaterialEditor(QQuickItem* theParent = nullptr);

  //! A linear colour as QML shows it: each channel sRGB-encoded, opaque.
  static QColor ToQColor(const Quantity_Color& theColor);
  //! A QML colour (sRGB) as the document keeps it; alpha ignored.
  static Quantity_Color FromQColor(const QColor& theColor);
  //! The swatch text "#RRGGBB" of a linear colour.
  static QString SwatchText(const Quantity_Color& theColor);

  //! The hasher of the merge of duplicates: the packed base colour, then the
  //! whole material (sides, alpha mode and cut-off, PBR and common parts).
  struct VisMatHasher
  {
    static int HashCode(const quorvane::handle<XCAFDoc_VisMaterial>& theMat, int theUpper);
    static bool IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                        const quorvane::handle<XCAFDoc_VisMaterial>& theMat2);
  };

  //! The document label of each row (row 0 a null label).
  const NCollection_Vector<TDF_Label>& MaterialLabels() const { return myMaterialLabels; }
  //! The colour and material labels the selection uses, in the order met.
  const NCollection_IndexedMap<TDF_Label, TDF_LabelMapHasher>& UsedLabels() const { return myUsedLabels; }
  const quorvane::handle<XCAFDoc_VisMaterial>& ActiveVisMaterial() const { return myActiveMaterial; }
  const QStringList& Materials() const { return myMaterials; }
  const QStringList& Presets() const { return myPresets; }

  Q_INVOKABLE int getNbMaterials() const { return myMaterials.isEmpty() ? 0 : myMaterials.size() - 1; }
  //! Makes theValue the active row (also outside the rows: then an empty
  //! entry); nothing for the active row unless forced.
  Q_INVOKABLE void setActiveMaterial(int theValue, bool theIsForced = false);
  //! The row of the used entry theIndex becomes active; nothing outside.
  Q_INVOKABLE void setActiveUsedMaterial(int theIndex);
  Q_INVOKABLE bool getHasActiveMaterial() const { return myActiveRow > 0; }
  //! The entry of the active row's label; empty outside the rows or for row 0.
  Q_INVOKABLE QString getActiveMaterialOcaf() const;
  Q_INVOKABLE int getWorkflow() const;
  Q_INVOKABLE int getNbUsedMaterials() const { return myUsedLabels.Extent(); }
  Q_INVOKABLE bool getHasMaterial() const { return !myActiveMaterial.IsNull(); }
  Q_INVOKABLE QColor getColor() const;
  Q_INVOKABLE float getTransparency() const;
  Q_INVOKABLE int getDoubleSided() const;
  Q_INVOKABLE int getAlphaMode() const;
  Q_INVOKABLE float getAlphaCutOff() const;
  Q_INVOKABLE bool getHasPbr() const { return !myActiveMaterial.IsNull() && myActiveMaterial->HasPbrMaterial(); }
  Q_INVOKABLE QColor getPbrBaseColor() const;
  Q_INVOKABLE float getPbrTransparency() const;
  Q_INVOKABLE QColor getPbrEmission() const;
  Q_INVOKABLE float getPbrMetallic() const { return pbrView().Metallic; }
  Q_INVOKABLE float getPbrRoughness() const { return pbrView().Roughness; }
  Q_INVOKABLE float getPbrRefractionIndex() const { return pbrView().RefractionIndex; }
  Q_INVOKABLE QString getPbrBaseColorTexturePath() const { return getTexturePath(pbrView().BaseColorTexture); }
  Q_INVOKABLE QString getPbrMetallicRoughnessTexturePath() const { return getTexturePath(pbrView().MetallicRoughnessTexture); }
  Q_INVOKABLE QString getPbrEmissiveTexturePath() const { return getTexturePath(pbrView().EmissiveTexture); }
  Q_INVOKABLE QString getPbrNormalTexturePath() const { return getTexturePath(pbrView().NormalTexture); }
  Q_INVOKABLE QString getPbrOcclusionTexturePath() const { return getTexturePath(pbrView().OcclusionTexture); }
  Q_INVOKABLE bool getHasCommon() const { return !myActiveMaterial.IsNull() && myActiveMaterial->HasCommonMaterial(); }
  Q_INVOKABLE float getCommonTransparency() const { return commonView().Transparency; }
  Q_INVOKABLE QColor getCommonAmbientColor() const { return ToQColor(commonView().AmbientColor); }
  Q_INVOKABLE QColor getCommonDiffuseColor() const { return ToQColor(commonView().DiffuseColor); }
  Q_INVOKABLE QColor getCommonSpecularColor() const { return ToQColor(commonView().SpecularColor); }
  Q_INVOKABLE QColor getCommonEmissiveColor() const { return ToQColor(commonView().EmissiveColor); }
  Q_INVOKABLE float getCommonShininess() const { return commonView().Shininess; }
  Q_INVOKABLE QString getCommonDiffuseTexturePath() const { return getTexturePath(commonView().DiffuseTexture); }
  //! The preset rows: "<no preset>", the physical named materials, " --- ", the others.
  Q_INVOKABLE void initPresets();
  //! The preset row whose values the active material has; 0 when none.
  Q_INVOKABLE int findPresetForActiveMaterial() const;

  //! The log name of the active row's label ("'name'", "<unnamed>").
  QString getActiveMaterialLogName() const;
  //! Path of a texture (";offset,length" for a picture inside a larger file,
  //! ";format" when known); empty for none.
  static QString getTexturePath(const quorvane::handle<Image_Texture>& theTexture);
  //! theText, or "<none>" when empty.
  QString getTexturePathLog(const QString& thePath) const;

  //! @name Edits of the active entry

  Q_INVOKABLE void setActivePreset(int theValue);
  Q_INVOKABLE void setWorkflow(int theIndex);
  //! Assigns the active entry to the selected parts; with false (or the
  //! "<no material>" row) takes their colours and materials off. An active
  //! row outside the rows assigns nothing.
  Q_INVOKABLE void setMaterialToObjects(bool theSet);
  Q_INVOKABLE void setColor(QColor theColor);
  Q_INVOKABLE void setTransparency(float theValue);
  Q_INVOKABLE void setDoubleSided(int theIndex);
  Q_INVOKABLE void setAlphaMode(int theIndex);
  Q_INVOKABLE void setAlphaCutOff(float theValue);
  Q_INVOKABLE void setPbrBaseColor(QColor theColor);
  Q_INVOKABLE void setPbrTransparency(float theValue);
  Q_INVOKABLE void setPbrEmission(QColor theColor);
  Q_INVOKABLE void setPbrMetallic(float theValue);
  Q_INVOKABLE void setPbrRoughness(float theValue);
  Q_INVOKABLE void setPbrRefractionIndex(float theValue);
  Q_INVOKABLE void setPbrBaseColorTexturePath(QString thePath);
  Q_INVOKABLE void setPbrMetallicRoughnessTexturePath(QString thePath);
  Q_INVOKABLE void setPbrEmissiveTexturePath(QString thePath);
  Q_INVOKABLE void setPbrNormalTexturePath(QString thePath);
  Q_INVOKABLE void setPbrOcclusionTexturePath(QString thePath);
  Q_INVOKABLE void setCommonTransparency(float theValue);
  Q_INVOKABLE void setCommonAmbientColor(QColor theColor);
  Q_INVOKABLE void setCommonDiffuseColor(QColor theColor);
  Q_INVOKABLE void setCommonSpecularColor(QColor theColor);
  Q_INVOKABLE void setCommonEmissiveColor(QColor theColor);
  Q_INVOKABLE void setCommonShininess(float theValue);
  Q_INVOKABLE void setCommonDiffuseTexturePath(QString thePath);
  //! Asks the user for an image file; empty when cancelled.
  Q_INVOKABLE QString selectImageFile(QString thePath, QString theType);

  //! @name Structural edits

  Q_INVOKABLE void deleteActive();
  Q_INVOKABLE void createMaterial(bool theToDuplicate);
  Q_INVOKABLE void removeUnused();
  Q_INVOKABLE void mergeDuplicates();

  //! Apply one part of the active material and refresh the presentations.
  void setPbrMaterial(const XCAFDoc_VisMaterialPBR& theMaterial);
  void setCommonMaterial(const XCAFDoc_VisMaterialCommon& theMaterial);

public slots:
  bool isReadyToCreate() const override { return true; }
  //! The rows from the document, then the selection's entries.
  void initData() override;
  //! Empties the rows and the active entry.
  void resetData() override;
  void cancel() override;
  void initConnections() override;
  void closeConnections() override;
  virtual void onOpenedFileChanged();
  //! While active: the entries the selected tree items use, and the active row they choose.
  virtual void onSelectionChanged();

signals:
  void presetsChanged();
  void materialsChanged();
  void usedMaterialsChanged();
  void activeMaterialChanged();

private:
  CmdAppItem* appItem() const;
  void addPreset(const Graphic3d_MaterialAspect& theAspect, const TCollection_AsciiString& theName);
  XCAFDoc_VisMaterialPBR pbrView() const;
  XCAFDoc_VisMaterialCommon commonView() const;
  //! The label of the active row; null outside the rows.
  TDF_Label activeLabel() const;
  //! The first row holding theLabel; -1 when none.
  int rowOf(const TDF_Label& theLabel) const;
  //! Replaces the colour entry of the active row by the colour theColor; false when it is that colour already.
  bool replaceColor(const Quantity_ColorRGBA& theColor);
  //! Sends a toast of the editor with %2 the active entry's log name.
  void toast(const char* theText, const QString& theArg) const;
  //! Stores a texture path in one slot of a part; true when it changed.
  void setTexture(bool theIsPbr, int theSlot, const QString& thePath, const char* theMessage);

private:
  NCollection_Vector<Graphic3d_MaterialAspect> myPresetAspects;
  QStringList myPresets;
  NCollection_Vector<TDF_Label> myMaterialLabels;
  NCollection_IndexedMap<quorvane::handle<XCAFDoc_VisMaterial>> myDocMaterials;
  QStringList myMaterials;
  NCollection_IndexedMap<TDF_Label, TDF_LabelMapHasher> myUsedLabels;
  QStringList myUsedMaterials;
  quorvane::handle<XCAFDoc_VisMaterial> myActiveMaterial;
  Quantity_ColorRGBA myActiveColor;
  QString myActiveName;
  int myActiveRow = 0;
  int myActiveInUsed = -1;
  bool myIsEmptySelection = true;
  QString myLastImageFolder;
};

#endif
