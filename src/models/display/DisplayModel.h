#ifndef DisplayModel_HeaderFile
#define DisplayModel_HeaderFile

#include "DisplayItem.h"

#include <QAbstractItemModel>

class QQuickItem;

//! The display panel's two sections: the property choices (none, material,
//! texture and the groups of the open document) and the display modes; it
//! also keeps the identifiers of the choices in force.
class DisplayModel : public QAbstractItemModel
{
  Q_OBJECT
public:
  enum DisplayMode : int
  {
    DisplayMode_Wireframe = 0,
    DisplayMode_HollowMesh,
    DisplayMode_Shading,
    DisplayMode_SmoothShading,
    DisplayMode_EdgeShading,
    DisplayMode_MeshWireframe,
    DisplayMode_Shrink,
    DisplayMode_NB
  };
  Q_ENUM(DisplayMode)

  enum PropertyType : int
  {
    PropertyType_None = 0,
    PropertyType_Material,
    PropertyType_Texture,
    PropertyType_Nodal,
    PropertyType_Elemental,
    PropertyType_TextureMap,
    PropertyType_NB
  };
  Q_ENUM(PropertyType)

  enum Role
  {
    Role_Name = Qt::UserRole + 1,
    Role_Id
  };

  //! Root-context property name under which start-up publishes the model.
  static const char* THE_PROPERTY_NAME;
  static const char* const THE_DISP_MODE_IDS[DisplayMode_NB + 1];
  static const char* const THE_PROP_IDS[PropertyType_NB + 1];
  static const char* const THE_NO_TEXTURE_NAME;

  static DisplayModel* getInstance(QQuickItem* theItem);

  static const char* PropertyName(PropertyType theType);
  static const char* DisplayModeName(DisplayMode theMode);
  static QString PropertyId(PropertyType theType);
  static QString DisplayModeId(DisplayMode theMode);
  static bool IsShadingMode(DisplayMode theMode);

  explicit DisplayModel(QObject* theParent = nullptr);
  ~DisplayModel() override;

  DisplayItem* rootItem() const { return myRootItem; }
  DisplayItem* propertiesItem() const { return myPropertiesItem; }

  QModelIndex index(int theRow, int theColumn, const QModelIndex& theParent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& theIndex) const override;
  int rowCount(const QModelIndex& theParent = QModelIndex()) const override;
  int columnCount(const QModelIndex& theParent = QModelIndex()) const override { return 2; }
  QVariant data(const QModelIndex& theIndex, int theRole = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole = Qt::EditRole) override;
  QVariant headerData(int theSection, Qt::Orientation theOrientation, int theRole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& theIndex) const override;
  QHash<int, QByteArray> roleNames() const override;

  //! Depth-first below theParent (itself included): the item with theId.
  QModelIndex findIndex(const QString& theId, const QModelIndex& theParent) const;

  //! The views re-read everything.
  void resetRootItem();

  //! Drops the property groups of the previous document, inside a model
  //! reset of its own; "Texture" is named by whether the document has textures.
  void resetPropertiesItem(bool theHasTextures);

  //! Appends a group of property choices to the properties section, with a
  //! child per name whose identifier is theId + "_" + its position; the new
  //! row is announced to the views. Returns the group.
  DisplayItem* appendPropertyGroup(const TCollection_AsciiString& theName, const QString& theId,
                                   const QList<TCollection_AsciiString>& theChildNames);

  //! Views read every name again (after a language change).
  void updateTranslation();

  Q_INVOKABLE QString getId(QModelIndex theIndex) const;
  //! Whether the two items are choices of the same section.
  Q_INVOKABLE bool isCompetitive(QModelIndex theFirstIndex, QModelIndex theLastIndex) const;

public:
  QString CurrentDisplayModeId;
  QString CurrentPropertyId;
  QString MapPropertyId;
  DisplayMode LastShadedDisplayMode;

private:
  void initDefaultTree();
  static DisplayItem* itemOf(const QModelIndex& theIndex)
  {
    return theIndex.isValid() ? static_cast<DisplayItem*>(theIndex.internalPointer()) : nullptr;
  }
  QModelIndex indexOf(DisplayItem* theItem) const;

private:
  DisplayItem* myRootItem;
  DisplayItem* myPropertiesItem;
};

#endif
