#include "FilePropertiesModel.h"

#include <QmlContextFinder.h>

#include <QCoreApplication>

const char* FilePropertiesModel::THE_PROPERTY_NAME = "filePropertiesModel";

FilePropertiesModel* FilePropertiesModel::getInstance(QQuickItem* theItem)
{
  return findContextObject<FilePropertiesModel>(theItem, THE_PROPERTY_NAME);
}

void FilePropertiesModel::setFileProperties(const quorvane::handle<FileProperties>& theProperties)
{
  beginResetModel();
  myProperties = theProperties;
  endResetModel();
}

int FilePropertiesModel::rowCount(const QModelIndex& theParent) const
{
  return !theParent.isValid() && !myProperties.IsNull() ? myProperties->Extent() : 0;
}

QVariant FilePropertiesModel::data(const QModelIndex& theIndex, int theRole) const
{
  const int aRow = theIndex.row();
  if (myProperties.IsNull() || !theIndex.isValid() || aRow < 0 || aRow >= myProperties->Extent())
  {
    return QVariant();
  }
  const TCollection_AsciiString& aKey = myProperties->FindKey(aRow + 1);
  switch (theRole)
  {
    case NameRole:
      return QCoreApplication::translate("FilePropertiesModel", aKey.ToCString());
    case ValueRole:
    {
      const quorvane::handle<TCollection_HAsciiString>& aValue = myProperties->FindFromIndex(aRow + 1);
      return aValue.IsNull() ? QString() : QString::fromUtf8(aValue->ToCString(), aValue->Length());
    }
    case ReadOnlyRole:
      return FileProperties::ReadOnlyMap().Contains(aKey);
    default:
      return QVariant();
  }
}

bool FilePropertiesModel::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  const int aRow = theIndex.row();
  if (theRole != ValueRole || myProperties.IsNull() || !theIndex.isValid() || aRow < 0
      || aRow >= myProperties->Extent())
  {
    return false;
  }
  const TCollection_AsciiString aText(theValue.toString().toUtf8().constData());
  quorvane::handle<TCollection_HAsciiString>& aValue = myProperties->ChangeFromIndex(aRow + 1);
  if (!aValue.IsNull() && aValue->String().IsEqual(aText))
  {
    return false;
  }
  aValue = new TCollection_HAsciiString(aText);
  emit dataChanged(theIndex, theIndex, { ValueRole });
  return true;
}

QHash<int, QByteArray> FilePropertiesModel::roleNames() const
{
  return { { NameRole, "propTitle" }, { ValueRole, "propValue" }, { ReadOnlyRole, "propReadOnly" } };
}

void FilePropertiesModel::updateTranslation()
{
  const int aNbRows = rowCount();
  if (aNbRows > 0)
  {
    emit dataChanged(index(0), index(aNbRows - 1), { NameRole });
  }
}
