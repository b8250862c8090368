#include "FileFormatModel.h"

#include <atomic>

const char* FileFormatModel::THE_PROPERTY_NAME = "fileFormatModel";

namespace
{
  enum Role
  {
    Role_Name = Qt::UserRole + 1,
    Role_Type,
    Role_State,
    Role_Title,
    Role_Filter,
    Role_ExtList,
    Role_Object
  };

  //! The types in ascending order; 6 is no type.
  const FileFormatModel::FormatType THE_TYPES[] = { FileFormatModel::CAD,      FileFormatModel::MESH,
                                                    FileFormatModel::CADMESH,  FileFormatModel::PNTCLOUD,
                                                    FileFormatModel::VOLUME,   FileFormatModel::OTHER };

  bool isTypeId(quintptr theId)
  {
    for (const FileFormatModel::FormatType aType : THE_TYPES)
    {
      if (theId == quintptr(aType))
      {
        return true;
      }
    }
    return false;
  }

  const char* typeLabel(FileFormatModel::FormatType theType)
  {
    switch (theType)
    {
      case FileFormatModel::CAD: return "CAD";
      case FileFormatModel::MESH: return "Mesh";
      case FileFormatModel::CADMESH: return "CADMesh";
      case FileFormatModel::PNTCLOUD: return "PointCloud";
      case FileFormatModel::VOLUME: return "VolumeData";
      case FileFormatModel::OTHER: return "Other";
      default: return "";
    }
  }

  const char* typeTitle(FileFormatModel::FormatType theType)
  {
    switch (theType)
    {
      case FileFormatModel::CAD: return "CAD models formats";
      case FileFormatModel::MESH: return "Mesh models formats";
      case FileFormatModel::CADMESH: return "CAD/mesh models formats";
      case FileFormatModel::PNTCLOUD: return "Point Cloud data formats";
      case FileFormatModel::VOLUME: return "Volume data formats";
      case FileFormatModel::OTHER: return "Auxillury formats: text, images, etc";
      default: return "";
    }
  }

  void appendName(QString& theList, const QString& theName)
  {
    if (!theList.isEmpty())
    {
      theList += ", ";
    }
    theList += theName;
  }
}

FileFormatModel::FileFormatModel(QObject* theParent)
: QAbstractItemModel(theParent),
  myCurrentOperation(Import),
  mySupportUpdateTimer(this),
  myFiltersUpdateTimer(this)
{
  mySupportUpdateTimer.setSingleShot(true);
  mySupportUpdateTimer.setInterval(0);
  myFiltersUpdateTimer.setSingleShot(true);
  myFiltersUpdateTimer.setInterval(0);
  connect(&mySupportUpdateTimer, &QTimer::timeout, this, &FileFormatModel::updateSupported);
  connect(&myFiltersUpdateTimer, &QTimer::timeout, this, &FileFormatModel::updateFilters);
  connect(this, &FileFormatModel::rowCountChanged, this, &FileFormatModel::countChanged);
  registerFormats();
}

qint64 FileFormatModel::generateFormatId()
{
  static std::atomic<qint64> THE_NEXT_ID(100);
  return THE_NEXT_ID++;
}

bool FileFormatModel::registerFormat(FormatInfo& theInfo)
{
  if (theInfo.name.isEmpty() || formatInfo(theInfo.name) != nullptr)
  {
    return false;
  }
  const bool canRead = (theInfo.operations & Import) != 0;
  const bool canWrite = (theInfo.operations & Export) != 0;
  if (theInfo.type != OTHER)
  {
    if (canRead && canWrite)
    {
      appendName(myFormatsReadWrite, theInfo.name);
    }
    else if (canRead)
    {
      appendName(myFormatsReadOnly, theInfo.name);
    }
    else if (canWrite)
    {
      appendName(myFormatsWriteOnly, theInfo.name);
    }
  }
  if (canRead)
  {
    appendName(myFormatsRead, theInfo.name);
    if (theInfo.type == CAD || theInfo.type == CADMESH)
    {
      appendName(myFormatsReadCad, theInfo.name);
    }
    else if (theInfo.type == MESH)
    {
      appendName(myFormatsReadMesh, theInfo.name);
    }
  }
  theInfo.id = generateFormatId();
  myFormatList.append(theInfo);
  triggerSupportUpdate();
  return true;
}

bool FileFormatModel::unRegisterFormat(const QString& theName)
{
  for (int anIndex = 0; anIndex < myFormatList.size(); ++anIndex)
  {
    if (myFormatList.at(anIndex).name.compare(theName, Qt::CaseInsensitive) == 0)
    {
      myFormatList.removeAt(anIndex);
      triggerSupportUpdate();
      return true;
    }
  }
  return false;
}

const FileFormatModel::FormatInfo* FileFormatModel::formatInfo(const QString& theName) const
{
  const QString aName = theName.toLower();
  for (const FormatInfo& anInfo : myFormatList)
  {
    if (anInfo.name.toLower() == aName)
    {
      return &anInfo;
    }
  }
  return nullptr;
}

const FileFormatModel::FormatInfo* FileFormatModel::formatInfo(qint64 theId) const
{
  for (const FormatInfo& anInfo : myFormatList)
  {
    if (anInfo.id == theId)
    {
      return &anInfo;
    }
  }
  return nullptr;
}

FileFormatModel::FormatInfo* FileFormatModel::changeFormatInfo(const QString& theName)
{
  return const_cast<FormatInfo*>(formatInfo(theName));
}

QStringList FileFormatModel::formats(FormatType theType) const
{
  QStringList aNames;
  for (const FormatInfo& anInfo : myFormatList)
  {
    if (anInfo.type == theType)
    {
      aNames.append(anInfo.name);
    }
  }
  return aNames;
}

QModelIndex FileFormatModel::modelIndex(qint64 theId) const
{
  const FormatInfo* anInfo = formatInfo(theId);
  if (anInfo == nullptr)
  {
    return QModelIndex();
  }
  const int aRow = myFormatsByType.value(anInfo->type).indexOf(theId);
  return aRow >= 0 ? createIndex(aRow, 0, quintptr(theId)) : QModelIndex();
}

QModelIndex FileFormatModel::modelIndex(FormatType theType) const
{
  const int aRow = myFormatsByType.keys().indexOf(theType);
  return aRow >= 0 ? createIndex(aRow, 0, quintptr(theType)) : QModelIndex();
}

QHash<int, QByteArray> FileFormatModel::roleNames() const
{
  static const QHash<int, QByteArray> THE_ROLES = {
    { Role_Name, "formatName" },     { Role_Type, "formatType" },       { Role_State, "formatState" },
    { Role_Title, "formatTitle" },   { Role_Filter, "formatFilter" },   { Role_ExtList, "formatExtList" },
    { Role_Object, "formatObject" },
  };
  return THE_ROLES;
}

QString FileFormatModel::roleToString(int theRole) const
{
  return QString::fromLatin1(roleNames().value(theRole));
}

int FileFormatModel::roleFromString(const QString& theName) const
{
  const QHash<int, QByteArray> aRoles = roleNames();
  for (auto anIter = aRoles.cbegin(); anIter != aRoles.cend(); ++anIter)
  {
    if (QString::fromLatin1(anIter.value()) == theName)
    {
      return anIter.key();
    }
  }
  return -1;
}

void FileFormatModel::setCurrentFormat(const QString& theFormat)
{
  if (myCurrentFormat == theFormat)
  {
    return;
  }
  myCurrentFormat = theFormat;
  triggerSupportUpdate();
  emit currentFormatChanged();
}

void FileFormatModel::setCurrentOperation(FormatOperation theOperation)
{
  if (myCurrentOperation == theOperation)
  {
    return;
  }
  myCurrentOperation = theOperation;
  triggerSupportUpdate();
  emit currentOperationChanged();
}

QModelIndex FileFormatModel::index(int theRow, int theColumn, const QModelIndex& theParent) const
{
  // One column: another column, like a negative row, addresses nothing.
  if (theRow < 0 || theColumn != 0)
  {
    return QModelIndex();
  }
  if (!theParent.isValid())
  {
    const QList<FormatType> aTypes = myFormatsByType.keys();
    return theRow < aTypes.size() ? createIndex(theRow, theColumn, quintptr(aTypes.at(theRow))) : QModelIndex();
  }
  const auto aTypeIter = myFormatsByType.constFind(FormatType(theParent.internalId()));
  if (!isTypeId(theParent.internalId()) || aTypeIter == myFormatsByType.cend() || theRow >= aTypeIter->size())
  {
    return QModelIndex();
  }
  return createIndex(theRow, theColumn, quintptr(aTypeIter->at(theRow)));
}

QModelIndex FileFormatModel::parent(const QModelIndex& theIndex) const
{
  if (!theIndex.isValid() || isTypeId(theIndex.internalId()))
  {
    return QModelIndex();
  }
  const FormatInfo* anInfo = formatInfo(qint64(theIndex.internalId()));
  return anInfo != nullptr ? modelIndex(anInfo->type) : QModelIndex();
}

int FileFormatModel::rowCount(const QModelIndex& theParent) const
{
  if (!theParent.isValid())
  {
    return myFormatsByType.size();
  }
  if (theParent.column() != 0 || !isTypeId(theParent.internalId()))
  {
    return 0;
  }
  return myFormatsByType.value(FormatType(theParent.internalId())).size();
}

QVariant FileFormatModel::typeData(FormatType theType, int theRole) const
{
  switch (theRole)
  {
    case Role_Name: return QString(typeLabel(theType));
    case Role_Type: return int(theType);
    case Role_State: return isFormatTypeEnabled(theType);
    case Role_Title: return QString(typeTitle(theType));
    case Role_Filter: return typeNameFilters(theType);
    case Role_ExtList: return extensions(theType);
    default: return QVariant();
  }
}

QVariant FileFormatModel::formatData(const FormatInfo& theInfo, int theRole) const
{
  switch (theRole)
  {
    case Role_Name: return theInfo.name;
    case Role_Type: return int(theInfo.type);
    case Role_State: return theInfo.isEnabled ? int(Qt::Checked) : int(Qt::Unchecked);
    case Role_Title: return theInfo.title;
    case Role_Filter: return formatNameFilters(theInfo.name);
    case Role_ExtList: return extensions(theInfo.name);
    default: return QVariant();
  }
}

QVariant FileFormatModel::data(const QModelIndex& theIndex, int theRole) const
{
  if (!theIndex.isValid())
  {
    return QVariant();
  }
  if (theRole == Qt::DisplayRole || theRole == Qt::EditRole)
  {
    theRole = theIndex.column() == 1 ? Role_State : Role_Name;
  }
  if (theRole == Role_Object)
  {
    QVariantMap aMap;
    for (int aRole = Role_Name; aRole < Role_Object; ++aRole)
    {
      aMap.insert(roleToString(aRole), data(theIndex, aRole));
    }
    return aMap;
  }
  const quintptr anId = theIndex.internalId();
  if (isTypeId(anId))
  {
    return typeData(FormatType(anId), theRole);
  }
  const FormatInfo* anInfo = formatInfo(qint64(anId));
  return anInfo != nullptr ? formatData(*anInfo, theRole) : QVariant();
}

bool FileFormatModel::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  if (!theIndex.isValid() || (theRole != Qt::DisplayRole && theRole != Qt::EditRole && theRole != Role_State))
  {
    return false;
  }
  const quintptr anId = theIndex.internalId();
  if (isTypeId(anId))
  {
    setFormatTypeEnabled(FormatType(anId), theValue.toBool());
    return true;
  }
  const FormatInfo* anInfo = formatInfo(qint64(anId));
  if (anInfo == nullptr)
  {
    return false;
  }
  setFormatEnabled(anInfo->name, theValue.toBool());
  return true;
}

QStringList FileFormatModel::save() const
{
  QStringList aList;
  for (const FormatInfo& anInfo : myFormatList)
  {
    aList.append(QString("%1%2").arg(anInfo.isEnabled ? "+" : "-", anInfo.name));
  }
  return aList;
}

void FileFormatModel::load(const QStringList& theList)
{
  QHash<QString, bool> aStates;
  for (const QString& anItem : theList)
  {
    QString aName = anItem.toLower();
    bool isEnabled = true;
    if (aName.startsWith('+') || aName.startsWith('-'))
    {
      isEnabled = aName.startsWith('+');
      aName.remove(0, 1);
    }
    if (!aName.isEmpty())
    {
      aStates.insert(aName, isEnabled);
    }
  }
  for (FormatInfo& anInfo : myFormatList)
  {
    const auto aState = aStates.constFind(anInfo.name.toLower());
    if (aState != aStates.cend())
    {
      anInfo.isEnabled = *aState;
    }
  }
}

bool FileFormatModel::isFormatEnabled(const QString& theFormat) const
{
  const FormatInfo* anInfo = formatInfo(theFormat);
  return anInfo != nullptr && anInfo->isEnabled;
}

void FileFormatModel::setFormatEnabled(const QString& theFormat, bool theIsEnabled)
{
  FormatInfo* anInfo = changeFormatInfo(theFormat);
  if (anInfo == nullptr || anInfo->isEnabled == theIsEnabled)
  {
    return;
  }
  const int aTypeState = isFormatTypeEnabled(anInfo->type);
  anInfo->isEnabled = theIsEnabled;
  // Formats of types the tree does not show have no index to announce.
  const QModelIndex aFormatIndex = modelIndex(anInfo->id);
  if (aFormatIndex.isValid())
  {
    emit dataChanged(aFormatIndex, aFormatIndex);
  }
  const QModelIndex aTypeIndex = modelIndex(anInfo->type);
  if (aTypeIndex.isValid() && isFormatTypeEnabled(anInfo->type) != aTypeState)
  {
    emit dataChanged(aTypeIndex, aTypeIndex);
  }
  triggerFiltersUpdate();
}

int FileFormatModel::isFormatTypeEnabled(FormatType theType) const
{
  int aNbFormats = 0;
  int aNbEnabled = 0;
  for (const FormatInfo& anInfo : myFormatList)
  {
    if (anInfo.type == theType)
    {
      ++aNbFormats;
      aNbEnabled += anInfo.isEnabled ? 1 : 0;
    }
  }
  if (aNbEnabled == 0)
  {
    return Qt::Unchecked;
  }
  return aNbEnabled == aNbFormats ? Qt::Checked : Qt::PartiallyChecked;
}

void FileFormatModel::setFormatTypeEnabled(FormatType theType, bool theIsEnabled)
{
  for (const QString& aName : formats(theType))
  {
    setFormatEnabled(aName, theIsEnabled);
  }
}

FileFormatModel::FormatType FileFormatModel::formatType(const QString& theFormat) const
{
  const FormatInfo* anInfo = formatInfo(theFormat);
  return anInfo != nullptr ? anInfo->type : Unknown;
}

QString FileFormatModel::formatByExtension(const QString& theExtension) const
{
  const QString anExt = theExtension.toLower();
  for (const FormatInfo& anInfo : myFormatList)
  {
    const QStringList anExts = anInfo.extensions.isEmpty() ? QStringList(anInfo.name) : anInfo.extensions;
    for (const QString& aCandidate : anExts)
    {
      if (aCandidate.toLower() == anExt)
      {
        return anInfo.name;
      }
    }
  }
  return QString();
}

QStringList FileFormatModel::extensionVariants(const QStringList& theExtensions)
{
  QStringList aVariants;
  QStringList aSeen;
  for (const QString& anExt : theExtensions)
  {
    const QString aLower = anExt.toLower();
    if (aSeen.contains(aLower))
    {
      continue;
    }
    aSeen.append(aLower);
    aVariants << aLower << aLower.toUpper() << aLower.left(1).toUpper() + aLower.mid(1);
  }
  return aVariants;
}

QStringList FileFormatModel::formatNameFilters(const QString& theFormat) const
{
  QStringList aFilters;
  const FormatInfo* anInfo = formatInfo(theFormat);
  if (anInfo == nullptr || !anInfo->isEnabled)
  {
    return aFilters;
  }
  for (const QString& aVariant : extensionVariants(extensions(theFormat)))
  {
    aFilters.append(QString("*.%1").arg(aVariant));
  }
  return aFilters;
}

QStringList FileFormatModel::typeNameFilters(FormatType theType) const
{
  QStringList aFilters;
  for (const QString& aName : formats(theType))
  {
    aFilters += formatNameFilters(aName);
  }
  return aFilters;
}

QStringList FileFormatModel::nameFilters() const
{
  QStringList aFilters;
  for (const int aType : supportedOperationTypes(currentFormatType(), myCurrentOperation))
  {
    aFilters += typeNameFilters(FormatType(aType));
  }
  return aFilters;
}

QVariant FileFormatModel::get(int theIndex, const QString& theProperty) const
{
  const int aRole = roleFromString(theProperty);
  if (theIndex < 0 || aRole < 0)
  {
    return QVariant();
  }
  return data(index(theIndex, 0), aRole);
}

bool FileFormatModel::isOffered(FormatType theType, FormatType theCurrent, FormatOperation theOper)
{
  if (theOper == Export)
  {
    if (theType == CAD && (theCurrent == MESH || theCurrent == PNTCLOUD))
    {
      return false;
    }
    if ((theType == MESH || theType == CADMESH) && theCurrent == PNTCLOUD)
    {
      return false;
    }
  }
  return !(theOper == Import && theType == OTHER);
}

FileFormatModel::FormatType FileFormatModel::currentFormatType() const
{
  return formatType(myCurrentFormat);
}

QList<int> FileFormatModel::supportedOperationTypes() const
{
  return supportedOperationTypes(currentFormatType(), myCurrentOperation);
}

QList<int> FileFormatModel::supportedOperationTypes(FormatType theType, FormatOperation theOper) const
{
  QList<int> aTypes;
  for (const FormatType aType : THE_TYPES)
  {
    if (isOffered(aType, theType, theOper))
    {
      aTypes.append(aType);
    }
  }
  return aTypes;
}

QStringList FileFormatModel::supportedFormats(FormatOperation theOper) const
{
  QStringList aNames;
  for (const int aType : supportedOperationTypes(currentFormatType(), theOper))
  {
    for (const FormatInfo& anInfo : myFormatList)
    {
      if (anInfo.type == aType && (anInfo.operations & theOper) != 0)
      {
        aNames.append(anInfo.name);
      }
    }
  }
  return aNames;
}

QStringList FileFormatModel::extensions() const
{
  QStringList anExts;
  for (const int aType : supportedOperationTypes())
  {
    anExts += extensions(FormatType(aType));
  }
  return anExts;
}

QStringList FileFormatModel::extensions(FormatType theType) const
{
  return extensions(formats(theType));
}

QStringList FileFormatModel::extensions(const QString& theFormat) const
{
  const FormatInfo* anInfo = formatInfo(theFormat);
  if (anInfo == nullptr)
  {
    return QStringList();
  }
  return anInfo->extensions.isEmpty() ? QStringList(anInfo->name.toLower()) : anInfo->extensions;
}

QStringList FileFormatModel::extensions(const QStringList& theFormats) const
{
  QStringList anExts;
  for (const QString& aName : theFormats)
  {
    anExts += extensions(aName);
  }
  return anExts;
}

void FileFormatModel::updateSupported()
{
  mySupportUpdateTimer.stop();
  beginResetModel();
  myFormatsByType.clear();
  const FormatType aCurrent = currentFormatType();
  for (const FormatInfo& anInfo : myFormatList)
  {
    if (anInfo.operations != 0 && isOffered(anInfo.type, aCurrent, myCurrentOperation))
    {
      myFormatsByType[anInfo.type].append(anInfo.id);
    }
  }
  endResetModel();
  emit rowCountChanged();
  myFiltersUpdateTimer.stop();
  emit nameFiltersChanged();
}

void FileFormatModel::updateFilters()
{
  myFiltersUpdateTimer.stop();
  emit nameFiltersChanged();
}
