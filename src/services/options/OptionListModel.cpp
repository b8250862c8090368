#include "OptionListModel.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace
{
  //! An integer held by theValue: an int type, an integral double, or a
  //! decimal text; booleans and anything else are no number.
  bool toExactInt(const QVariant& theValue, int& theResult)
  {
    bool isOk = false;
    switch (static_cast<int>(theValue.type()))
    {
      case QMetaType::Int:
      case QMetaType::UInt:
      case QMetaType::LongLong:
      case QMetaType::ULongLong:
      case QMetaType::Short:
      case QMetaType::UShort:
      case QMetaType::Long:
      case QMetaType::ULong:
      {
        const qlonglong aLong = theValue.toLongLong(&isOk);
        if (!isOk || aLong < std::numeric_limits<int>::min() || aLong > std::numeric_limits<int>::max())
        {
          return false;
        }
        theResult = static_cast<int>(aLong);
        return true;
      }
      case QMetaType::Double:
      case QMetaType::Float:
      {
        const double aReal = theValue.toDouble();
        if (!std::isfinite(aReal) || aReal != std::floor(aReal) || aReal < std::numeric_limits<int>::min()
            || aReal > std::numeric_limits<int>::max())
        {
          return false;
        }
        theResult = static_cast<int>(aReal);
        return true;
      }
      case QMetaType::QString:
      case QMetaType::QByteArray:
        theResult = theValue.toString().trimmed().toInt(&isOk, 10);
        return isOk;
      default:
        return false;
    }
  }

  int labelCount(const OptionItem& theItem)
  {
    return theItem.ValueLabels.IsNull() ? 0 : theItem.ValueLabels->Length();
  }

  //! theValue in the type the row holds, or invalid when the row cannot hold it.
  QVariant acceptedValue(const OptionItem& theItem, const QVariant& theValue)
  {
    int anInt = 0;
    if (theItem.Control == "switch")
    {
      return theValue.type() == QVariant::Bool ? theValue : QVariant();
    }
    if (theItem.Control == "combo")
    {
      return toExactInt(theValue, anInt) && anInt >= 0 && anInt < labelCount(theItem) ? QVariant(anInt) : QVariant();
    }
    if (theItem.Control == "slider")
    {
      return toExactInt(theValue, anInt) && anInt >= theItem.MinValue && anInt <= theItem.MaxValue ? QVariant(anInt)
                                                                                                    : QVariant();
    }
    return QVariant();
  }
}

OptionListModel::OptionListModel(PersistentSettings* theSettings)
  : QAbstractListModel(theSettings), mySettings(theSettings), myIsCurrentIndexBlocked(false)
{
}

int OptionListModel::rowCount(const QModelIndex& theParent) const
{
  return theParent.isValid() ? 0 : myOptions.Extent();
}

QHash<int, QByteArray> OptionListModel::roleNames() const
{
  static const QHash<int, QByteArray> THE_NAMES = {
    {IDRole, "optionID"},          {NameRole, "optionText"},  {ValueRole, "optionValue"},
    {DefaultValueRole, "defaultOptionValue"}, {MinValueRole, "minValue"}, {MaxValueRole, "maxValue"},
    {ValuesListRole, "valuesList"}, {CtrlRole, "optionCtrl"},  {VisibleRole, "optionVisible"},
    {EnabledRole, "optionEnabled"}};
  return THE_NAMES;
}

QVariant OptionListModel::data(const QModelIndex& theIndex, int theRole) const
{
  const int aRow = theIndex.row();
  if (aRow < 0 || aRow >= myOptions.Extent())
  {
    return QVariant();
  }
  const OptionItem& anItem = myOptions.FindFromIndex(aRow + 1);
  switch (theRole)
  {
    case IDRole: return anItem.Id;
    case NameRole: return translate(anItem.Name);
    case ValueRole: return anItem.Value;
    case DefaultValueRole: return anItem.DefaultValue;
    case MinValueRole: return anItem.MinValue;
    case MaxValueRole: return anItem.MaxValue;
    case ValuesListRole:
    {
      QVariantList aList;
      for (int aLabel = 0; aLabel < labelCount(anItem); ++aLabel)
      {
        aList.append(translate(anItem.ValueLabels->Value(anItem.ValueLabels->Lower() + aLabel)));
      }
      return aList;
    }
    case CtrlRole: return anItem.Control;
    case VisibleRole: return anItem.IsVisible;
    case EnabledRole: return anItem.IsEnabled;
    default: return QVariant();
  }
}

bool OptionListModel::setData(const QModelIndex& theIndex, const QVariant& theValue, int theRole)
{
  const int aRow = theIndex.row();
  if (aRow < 0 || aRow >= myOptions.Extent() || theRole == IDRole || theRole == DefaultValueRole
      || theRole < IDRole || theRole > EnabledRole)
  {
    return false;
  }
  OptionItem& anItem = myOptions.ChangeFromIndex(aRow + 1);
  switch (theRole)
  {
    case NameRole:
    {
      const TCollection_AsciiString aName(theValue.toString().toUtf8().constData());
      if (aName == anItem.Name)
      {
        return false;
      }
      anItem.Name = aName;
      break;
    }
    case ValueRole:
    {
      // A value the row cannot hold would reach the settings and the
      // option's effect as it stands.
      const QVariant aValue = acceptedValue(anItem, theValue);
      if (!aValue.isValid() || aValue == anItem.Value)
      {
        return false;
      }
      anItem.Value = aValue;
      if (mySettings != nullptr)
      {
        mySettings->setValue(anItem.Storage, anItem.Id, aValue);
      }
      Q_EMIT optionChanged(anItem.Id, aValue);
      break;
    }
    case MinValueRole:
    case MaxValueRole:
    {
      int& aBound = theRole == MinValueRole ? anItem.MinValue : anItem.MaxValue;
      const int aNew = theValue.toInt();
      if (aNew == aBound)
      {
        return false;
      }
      aBound = aNew;
      break;
    }
    case ValuesListRole:
    {
      const QVariantList aList = theValue.toList();
      if (aList.isEmpty())
      {
        anItem.ValueLabels.Nullify();
        break;
      }
      // A new array: the page may share its own with other rows.
      anItem.ValueLabels = new OptionValueLabels(0, aList.size() - 1);
      for (int aLabel = 0; aLabel < aList.size(); ++aLabel)
      {
        anItem.ValueLabels->SetValue(aLabel, TCollection_AsciiString(aList[aLabel].toString().toUtf8().constData()));
      }
      break;
    }
    case CtrlRole:
    {
      const QString aControl = theValue.toString();
      if (aControl == anItem.Control)
      {
        return false;
      }
      anItem.Control = aControl;
      break;
    }
    case VisibleRole: anItem.IsVisible = theValue.toBool(); break;
    case EnabledRole: anItem.IsEnabled = theValue.toBool(); break;
  }
  const QModelIndex anIndex = index(aRow, 0);
  Q_EMIT dataChanged(anIndex, anIndex, QVector<int>{theRole});
  return true;
}

bool OptionListModel::setOptionText(int theIndex, QString theOption)
{
  return setData(index(theIndex, 0), theOption, NameRole);
}

QVariant OptionListModel::getOptionDefaultValue(QString theID) const
{
  const OptionItem* anItem = myOptions.Seek(theID);
  return anItem != nullptr ? anItem->DefaultValue : QVariant();
}

QVariant OptionListModel::getOptionValue(QString theID) const
{
  const OptionItem* anItem = myOptions.Seek(theID);
  return anItem != nullptr ? anItem->Value : QVariant();
}

bool OptionListModel::setOptionValue(int theIndex, QVariant theValue)
{
  return setData(index(theIndex, 0), theValue, ValueRole);
}

bool OptionListModel::setOptionValue(QString thID, QVariant theValue)
{
  const int anIndex = myOptions.FindIndex(thID);
  return anIndex != 0 && setData(index(anIndex - 1, 0), theValue, ValueRole);
}

void OptionListModel::restoreSettings()
{
  for (int anIndex = 1; anIndex <= myOptions.Extent(); ++anIndex)
  {
    const OptionItem& anItem = myOptions.FindFromIndex(anIndex);
    if (anItem.Value == anItem.DefaultValue)
    {
      continue;
    }
    if (anItem.Control == "combo" && anItem.DefaultValue == QVariant(-1))
    {
      continue;
    }
    // copies: a page's setData may change other rows meanwhile
    const QString anId = anItem.Id;
    const QVariant aDefault = anItem.DefaultValue;
    setOptionValue(anId, aDefault);
  }
}

QModelIndex OptionListModel::findOptionIndex(const QString& theId) const
{
  const int anIndex = myOptions.FindIndex(theId);
  return anIndex != 0 ? index(anIndex - 1, 0) : QModelIndex();
}

bool OptionListModel::isSavedOption(const OptionItem& theItem) const
{
  if (mySettings == nullptr)
  {
    return false;
  }
  const QVariant aValue = mySettings->value(theItem.Storage, theItem.Id);
  return aValue.isValid() && !aValue.isNull();
}

void OptionListModel::updateTranslation()
{
  myIsCurrentIndexBlocked = true;
  if (myOptions.Extent() > 0)
  {
    Q_EMIT dataChanged(index(0, 0), index(myOptions.Extent() - 1, 0), QVector<int>{NameRole, ValuesListRole});
  }
  myIsCurrentIndexBlocked = false;
}

void OptionListModel::UnhideAdvanced()
{
  for (int anIndex = 1; anIndex <= myOptions.Extent(); ++anIndex)
  {
    if (myOptions.FindFromIndex(anIndex).IsAdvanced)
    {
      setData(index(anIndex - 1, 0), true, VisibleRole);
    }
  }
}

QString OptionListModel::translate(const TCollection_AsciiString& theText) const
{
  return QCoreApplication::translate(metaObject()->className(), theText.ToCString());
}

void OptionListModel::newGroup(const QString& theId, const char* theLabel, AppearanceClass theAppearance)
{
  OptionItem anItem;
  anItem.Id = theId;
  anItem.Name = theLabel;
  anItem.Control = "group";
  anItem.IsVisible = theAppearance == AppearanceClass_Normal;
  anItem.IsAdvanced = theAppearance == AppearanceClass_Advanced;
  myOptions.Add(theId, anItem);
}

QVariant OptionListModel::readStored(PersistentSettings::Storage theStorage, const QString& theId,
                                     const QVariant& theDefault,
                                     QVariant theIsValid(const OptionItem&, const QVariant&),
                                     const OptionItem& theItem, const char* theKind) const
{
  if (mySettings == nullptr)
  {
    return theDefault;
  }
  const QVariant aStored = mySettings->value(theStorage, theId, theDefault);
  const QVariant aValue = theIsValid(theItem, aStored);
  if (aValue.isValid())
  {
    return aValue;
  }
  const QString aText =
    QString("Error: %1 option %2 was set out of range; switch to default value!").arg(theKind, theId);
  Message::DefaultMessenger()->Send(TCollection_AsciiString(aText.toUtf8().constData()), Message_Trace);
  mySettings->setValue(theStorage, theId, theDefault);
  return theDefault;
}

void OptionListModel::addRow(OptionItem& theItem, const QVariant& theDefault, EnableState theState,
                             AppearanceClass theAppearance, const char* theKind)
{
  theItem.DefaultValue = theDefault;
  theItem.Value = readStored(theItem.Storage, theItem.Id, theDefault, acceptedValue, theItem, theKind);
  const bool isChanged = theItem.Control == "switch" ? theItem.Value.toBool() != theDefault.toBool()
                                                      : theItem.Value != theDefault;
  theItem.IsVisible = theAppearance == AppearanceClass_Normal || isChanged;
  theItem.IsEnabled = theState == EnableState_Enabled;
  theItem.IsAdvanced = theAppearance == AppearanceClass_Advanced;
  myOptions.Add(theItem.Id, theItem);
}

void OptionListModel::addBoolOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                                    bool theDefault, EnableState theState, AppearanceClass theAppearance)
{
  if (myOptions.Contains(theId))
  {
    return;
  }
  OptionItem anItem{theId, theLabel};
  anItem.Control = "switch";
  anItem.Storage = theStorage;
  addRow(anItem, theDefault, theState, theAppearance, "bool");
}

void OptionListModel::addEnumOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                                    const quorvane::handle<OptionValueLabels>& theValues, int theDefault,
                                    EnableState theState, AppearanceClass theAppearance)
{
  if (myOptions.Contains(theId))
  {
    return;
  }
  OptionItem anItem{theId, theLabel};
  anItem.Control = "combo";
  anItem.Storage = theStorage;
  anItem.ValueLabels = theValues;
  addRow(anItem, theDefault, theState, theAppearance, "enum");
}

void OptionListModel::addRangeOption(PersistentSettings::Storage theStorage, const QString& theId, const char* theLabel,
                                     int theDefault, int theMin, int theMax, EnableState theState,
                                     AppearanceClass theAppearance)
{
  if (myOptions.Contains(theId))
  {
    return;
  }
  OptionItem anItem{theId, theLabel};
  anItem.Control = "slider";
  anItem.Storage = theStorage;
  anItem.MinValue = theMin;
  anItem.MaxValue = theMax;
  addRow(anItem, theDefault, theState, theAppearance, "range");
}

void OptionListModel::hideOption(const QString& theId)
{
  if (OptionItem* anItem = myOptions.ChangeSeek(theId))
  {
    anItem->IsVisible = false;
  }
}

void OptionListModel::disableOption(const QString& theId)
{
  if (OptionItem* anItem = myOptions.ChangeSeek(theId))
  {
    anItem->IsEnabled = false;
  }
}

OptionItem* OptionListModel::changeOption(const QString& theId)
{
  return myOptions.ChangeSeek(theId);
}
