#include "DisplayModel.h"

#include <QmlContextFinder.h>

#include <QCoreApplication>

const char* DisplayModel::THE_PROPERTY_NAME = "DisplayModel";

const char* const DisplayModel::THE_DISP_MODE_IDS[DisplayMode_NB + 1] = {
  "wireframe_id", "hollow_mesh_id", "shaded_id", "smoothshaded_id", "edgeshaded_id",
  "meshwireframe_id", "shrink_id", "display_mode_id"
};

const char* const DisplayModel::THE_PROP_IDS[PropertyType_NB + 1] = {
  "none_property_id", "material_property_id", "texture_property_id", "group_nodalprops",
  "group_elemprops", "group_texmaps", "property_id"
};

const char* const DisplayModel::THE_NO_TEXTURE_NAME = QT_TRANSLATE_NOOP("DisplayModel", "Texture [N/A]");

namespace
{
  const char* const THE_DISP_MODE_NAMES[DisplayModel::DisplayMode_NB + 1] = {
    QT_TRANSLATE_NOOP("DisplayModel", "Wireframe"),         QT_TRANSLATE_NOOP("DisplayModel", "Hollow Mesh"),
    QT_TRANSLATE_NOOP("DisplayModel", "Flat Shaded"),       QT_TRANSLATE_NOOP("DisplayModel", "Smoothly Shaded"),
    QT_TRANSLATE_NOOP("DisplayModel", "Shaded with Edges"), QT_TRANSLATE_NOOP("DisplayModel", "Mesh Edges"),
    QT_TRANSLATE_NOOP("DisplayModel", "Mesh Shrinked"),     QT_TRANSLATE_NOOP("DisplayModel", "Display Mode")
  };

  const char* const THE_PROP_NAMES[DisplayModel::PropertyType_NB + 1] = {
    QT_TRANSLATE_NOOP("DisplayModel", "None"),        QT_TRANSLATE_NOOP("DisplayModel", "Material"),
    QT_TRANSLATE_NOOP("DisplayModel", "Texture"),     QT_TRANSLATE_NOOP("DisplayModel", "Nodal"),
    QT_TRANSLATE_NOOP("DisplayModel", "Elemental"),   QT_TRANSLATE_NOOP("DisplayModel", "Texture map"),
    QT_TRANSLATE_NOOP("DisplayModel", "Property")
  };

  DisplayItem* appendItem(DisplayItem* theParent, const TCollection_AsciiString& theName, const QString& theId)
  {
    DisplayItem* anItem = new DisplayItem(theName, theId, theParent);
    theParent->Children.append(anItem);
    return anItem;
  }
}

DisplayModel* DisplayModel::getInstance(QQuickItem* theItem)
{
  return findContextObject<DisplayModel>(theItem, THE_PROPERTY_NAME);
}

const char* DisplayModel::PropertyName(PropertyType theType)
{
  return theType >= 0 && theType <= PropertyType_NB ? THE_PROP_NAMES[theType] : "";
}

const char* DisplayModel::DisplayModeName(DisplayMode theMode)
{
  return theMode >= 0 && theMode <= DisplayMode_NB ? THE_DISP_MODE_NAMES[theMode] : "";
}

QString DisplayModel::PropertyId(PropertyType theType)
{
  return theType >= 0 && theType <= PropertyType_NB ? QString(THE_PROP_IDS[theType]) : QString();
}

QString DisplayModel::DisplayModeId(DisplayMode theMode)
{
  return theMode >= 0 && theMode <= DisplayMode_NB ? QString(THE_DISP_MODE_IDS[theMode]) : QString();
}

bool DisplayModel::IsShadingMode(DisplayMode theMode)
{
  return theMode == DisplayMode_Shading || theMode == DisplayMode_SmoothShading || theMode == DisplayMode_EdgeShading;
}

DisplayModel::DisplayModel(QObject* theParent)
: QAbstractItemModel(theParent),
  LastShadedDisplayMode(DisplayMode_SmoothShading),
  myRootItem(new DisplayItem(TCollection_AsciiString(), QString(), nullptr)),
  myPropertiesItem(nullptr)
{
  initDefaultTree();
}

DisplayModel::~DisplayModel()
{
  delete myRootItem;
}

void DisplayModel::initDefaultTree()
{
  myPropertiesItem = appendItem(myRootItem, PropertyName(PropertyType_NB), PropertyId(PropertyType_NB));
  for (const PropertyType aType : { PropertyType_None, PropertyType_Material, PropertyType_Texture })
  {
    appendItem(myPropertiesItem, PropertyName(aType), PropertyId(aType));
  }
  DisplayItem* aModes = appendItem(myRootItem, DisplayModeName(DisplayMode_NB), DisplayModeId(DisplayMode_NB));
  for (const DisplayMode aMode : { DisplayMode_HollowMesh, DisplayMode_MeshWireframe, DisplayMode_Shrink,
                                   DisplayMode_Wireframe, DisplayMode_Shading, DisplayMode_SmoothShading,
                                   DisplayMode_EdgeShading })
  {
    appendItem(aModes, DisplayModeName(aMode), DisplayModeId(aMode));
  }
}

QModelIndex DisplayModel::index(int theRow, int theColumn, const QModelIndex& theParent) const
{
  if (!hasIndex(theRow, theColumn, theParent))
  {
    return QModelIndex();
  }
  const DisplayItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  DisplayItem* aChild = aParent->Children.at(theRow);
  return aChild != nullptr ? createIndex(theRow, theColumn, aChild) : QModelIndex();
}

QModelIndex DisplayModel::parent(const QModelIndex& theIndex) const
{
  const DisplayItem* anItem = itemOf(theIndex);
  if (anItem == nullptr || anItem->Parent == nullptr || anItem->Parent == myRootItem)
  {
    return QModelIndex();
  }
  return createIndex(anItem->Parent->row(), 0, anItem->Parent);
}

QModelIndex DisplayModel::indexOf(DisplayItem* theItem) const
{
  return theItem == myRootItem ? QModelIndex() : createIndex(theItem->row(), 0, theItem);
}

int DisplayModel::rowCount(const QModelIndex& theParent) const
{
  if (theParent.column() > 0)
  {
    return 0;
  }
  const DisplayItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  return aParent->Children.size();
}

QVariant DisplayModel::data(const QModelIndex& theIndex, int theRole) const
{
  const DisplayItem* anItem = itemOf(theIndex);
  if (anItem == nullptr)
  {
    return QVariant();
  }
  switch (theRole)
  {
    case Role_Id: return anItem->Id;
    case Role_Name: return QCoreApplication::translate("DisplayModel", anItem->Name.ToCString());
    default: return QVariant();
  }
}

QVariant DisplayModel::headerData(int theSection, Qt::Orientation theOrientation, int theRole) const
{
  switch (theRole)
  {
    case Role_Id: return myRootItem->Id;
    case Role_Name: return QString::fromUtf8(myRootItem->Name.ToCString());
    default: return QVariant();
  }
}

bool DisplayModel::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  DisplayItem* anItem = itemOf(theIndex);
  if (anItem == nullptr || (theRole != Role_Id && theRole != Role_Name))
  {
    return false;
  }
  if (theRole == Role_Id)
  {
    anItem->Id = theValue.toString();
  }
  else
  {
    anItem->Name = TCollection_AsciiString(theValue.toString().toUtf8().constData());
  }
  emit dataChanged(theIndex, theIndex, { theRole });
  return true;
}

Qt::ItemFlags DisplayModel::flags(const QModelIndex& theIndex) const
{
  return theIndex.isValid() ? QAbstractItemModel::flags(theIndex) : Qt::NoItemFlags;
}

QHash<int, QByteArray> DisplayModel::roleNames() const
{
  return { { Role_Name, "name" }, { Role_Id, "id" } };
}

QModelIndex DisplayModel::findIndex(const QString& theId, const QModelIndex& theParent) const
{
  const DisplayItem* aParent = theParent.isValid() ? itemOf(theParent) : myRootItem;
  if (aParent->Id == theId)
  {
    return theParent;
  }
  for (int aRow = 0; aRow < aParent->Children.size(); ++aRow)
  {
    DisplayItem* aChild = aParent->Children.at(aRow);
    const QModelIndex aChildIndex = createIndex(aRow, 0, aChild);
    if (aChild->Id == theId)
    {
      return aChildIndex;
    }
    const QModelIndex aFound = findIndex(theId, aChildIndex);
    if (aFound.isValid())
    {
      return aFound;
    }
  }
  return QModelIndex();
}

void DisplayModel::resetRootItem()
{
  if (myRootItem != nullptr)
  {
    beginResetModel();
    endResetModel();
  }
}

void DisplayModel::resetPropertiesItem(bool theHasTextures)
{
  // Groups are destroyed here: no view may keep an index to them.
  beginResetModel();
  QList<DisplayItem*>& aChildren = myPropertiesItem->Children;
  for (int aRow = 0; aRow < aChildren.size();)
  {
    DisplayItem* aChild = aChildren.at(aRow);
    if (aChild->Id == PropertyId(PropertyType_Texture))
    {
      aChild->Name = theHasTextures ? PropertyName(PropertyType_Texture) : THE_NO_TEXTURE_NAME;
    }
    else if (aChild->Id != PropertyId(PropertyType_None) && aChild->Id != PropertyId(PropertyType_Material))
    {
      aChildren.removeAt(aRow);
      delete aChild;
      continue;
    }
    ++aRow;
  }
  endResetModel();
}

DisplayItem* DisplayModel::appendPropertyGroup(const TCollection_AsciiString& theName, const QString& theId,
                                               const QList<TCollection_AsciiString>& theChildNames)
{
  const int aRow = myPropertiesItem->Children.size();
  beginInsertRows(indexOf(myPropertiesItem), aRow, aRow);
  DisplayItem* aGroup = appendItem(myPropertiesItem, theName, theId);
  for (int aChild = 0; aChild < theChildNames.size(); ++aChild)
  {
    appendItem(aGroup, theChildNames.at(aChild), theId + "_" + QString::number(aChild));
  }
  endInsertRows();
  return aGroup;
}

void DisplayModel::updateTranslation()
{
  const int aNbSections = rowCount();
  if (aNbSections == 0)
  {
    return;
  }
  emit dataChanged(index(0, 0), index(aNbSections - 1, columnCount() - 1), { Role_Name });
  for (int aSection = 0; aSection < aNbSections; ++aSection)
  {
    const QModelIndex aSectionIndex = index(aSection, 0);
    const int aNbChoices = rowCount(aSectionIndex);
    if (aNbChoices > 0)
    {
      emit dataChanged(index(0, 0, aSectionIndex), index(aNbChoices - 1, 0, aSectionIndex), { Role_Name });
    }
  }
}

QString DisplayModel::getId(QModelIndex theIndex) const
{
  const DisplayItem* anItem = itemOf(theIndex);
  return anItem != nullptr ? anItem->Id : QString();
}

bool DisplayModel::isCompetitive(QModelIndex theFirstIndex, QModelIndex theLastIndex) const
{
  DisplayItem* aFirst = itemOf(theFirstIndex);
  DisplayItem* aLast = itemOf(theLastIndex);
  return aFirst != nullptr && aLast != nullptr && aFirst->sectionItem() == aLast->sectionItem();
}
