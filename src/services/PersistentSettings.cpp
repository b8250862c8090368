#include "PersistentSettings.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_ProgramError.hxx>
#include <TCollection_AsciiString.hxx>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <vector>

const char* PersistentSettings::THE_PROPERTY_NAME = "persistentSettings";

PersistentSettings::PersistentSettings(const QString& theOrganization, const QString& theApplication,
                                       QObject* theParent)
: QObject(theParent), myLocal(nullptr), myRoaming(nullptr), myIsWriteFailureReported(false)
{
  // A portable install ships its INI file beside the executable; we never
  // create that file ourselves, so an installed program stays per-user.
  const QString aBeside = QCoreApplication::applicationDirPath() + QDir::separator() + theApplication + ".ini";
  const QFileInfo anInfo(aBeside);
  if (anInfo.exists() && anInfo.isFile() && anInfo.isWritable())
  {
    myLocal = new QSettings(aBeside, QSettings::IniFormat, this);
  }
  else
  {
    myLocal = new QSettings(QSettings::IniFormat, QSettings::UserScope, theOrganization, theApplication, this);
  }
  myRoaming = myLocal;
}

PersistentSettings::PersistentSettings(QObject* theParent)
: QObject(theParent), myLocal(nullptr), myRoaming(nullptr), myIsWriteFailureReported(false)
{
}

QString PersistentSettings::fileName() const
{
  return myLocal != nullptr ? myLocal->fileName() : QString();
}

QSettings* PersistentSettings::fileStore(Storage theStorage) const
{
  switch (theStorage)
  {
    case Storage_Roaming:
      return myRoaming;
    case Storage_Transient:
      return nullptr;
    default:
      return myLocal;
  }
}

PersistentSettings::~PersistentSettings()
{
  sync();
}

void PersistentSettings::sync()
{
  if (myLocal == nullptr)
  {
    return;
  }
  myLocal->sync();
  // QSettings drops a failed write silently: every later change would be lost
  if (myLocal->status() == QSettings::AccessError && !myIsWriteFailureReported)
  {
    myIsWriteFailureReported = true;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Settings file '") + myLocal->fileName().toUtf8().constData()
                                        + "' cannot be written; changed settings will not be kept",
                                      Message_Warning);
  }
}

void PersistentSettings::setValue(Storage theStorage, const QString& theKey, const QVariant& theValue)
{
  if (theStorage == Storage_Transient)
  {
    myTransient.insert(theKey, theValue);
  }
  else if (QSettings* aStore = fileStore(theStorage))
  {
    aStore->setValue(theKey, theValue);
  }
}

QVariant PersistentSettings::value(Storage theStorage, const QString& theKey, const QVariant& theDefaultValue) const
{
  if (theStorage == Storage_Transient)
  {
    return myTransient.value(theKey, theDefaultValue);
  }
  QSettings* aStore = fileStore(theStorage);
  const QVariant aValue = aStore != nullptr ? aStore->value(theKey, theDefaultValue) : theDefaultValue;
  // INI files keep no types: booleans come back as their words.
  if (aValue.type() == QVariant::String)
  {
    const QString aText = aValue.toString();
    if (aText == QLatin1String("true"))
    {
      return QVariant(true);
    }
    if (aText == QLatin1String("false"))
    {
      return QVariant(false);
    }
  }
  return aValue;
}

bool PersistentSettings::contains(Storage theStorage, const QString& theKey) const
{
  if (theStorage == Storage_Transient)
  {
    return myTransient.contains(theKey);
  }
  QSettings* aStore = fileStore(theStorage);
  return aStore != nullptr && aStore->contains(theKey);
}

void PersistentSettings::remove(Storage theStorage, const QString& theKey)
{
  if (theStorage == Storage_Transient)
  {
    myTransient.remove(theKey);
  }
  else if (QSettings* aStore = fileStore(theStorage))
  {
    aStore->remove(theKey);
  }
}

void PersistentSettings::setArray(Storage theStorage, const QStringList& theArr, const QString& theArrName)
{
  if (theStorage == Storage_Transient)
  {
    throw Standard_ProgramError("Internal error: not implemented");
  }
  clearArray(theStorage, theArrName);
  QSettings* aStore = fileStore(theStorage);
  if (aStore == nullptr)
  {
    return;
  }
  aStore->beginWriteArray(theArrName);
  for (int anIter = 0; anIter < theArr.size(); ++anIter)
  {
    aStore->setArrayIndex(anIter);
    aStore->setValue(theArrName, theArr.at(anIter));
  }
  aStore->endArray();
}

QStringList PersistentSettings::getArray(Storage theStorage, const QString& theArrName) const
{
  if (theStorage == Storage_Transient)
  {
    throw Standard_ProgramError("Internal error: not implemented");
  }
  QStringList aList;
  QSettings* aStore = fileStore(theStorage);
  if (aStore == nullptr)
  {
    return aList;
  }
  // The stored size is only a claim of a possibly hand-edited file: read the
  // elements the file holds (groups 1..size), in index order.
  const int aSize = aStore->beginReadArray(theArrName);
  std::vector<int> anIndexes;
  for (const QString& aGroup : aStore->childGroups())
  {
    bool isNumber = false;
    const int anIndex = aGroup.toInt(&isNumber);
    if (isNumber && anIndex >= 1 && anIndex <= aSize && aGroup == QString::number(anIndex))
    {
      anIndexes.push_back(anIndex);
    }
  }
  std::sort(anIndexes.begin(), anIndexes.end());
  for (const int anIndex : anIndexes)
  {
    aStore->setArrayIndex(anIndex - 1);
    aList.append(aStore->value(theArrName).toString());
  }
  aStore->endArray();
  return aList;
}

void PersistentSettings::clearArray(Storage theStorage, const QString& theArrName)
{
  if (theStorage == Storage_Transient)
  {
    throw Standard_ProgramError("Internal error: not implemented");
  }
  QSettings* aStore = fileStore(theStorage);
  if (aStore == nullptr)
  {
    return;
  }
  aStore->beginGroup(theArrName);
  aStore->remove(QString());
  aStore->endGroup();
}
