#include "CmdShapeProperties.h"

#include <CmdAppItem.h>
#include <CmdFormat.h>
#include <CmdCoveringEntries.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <ZelDocument.h>

#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TDataStd_NamedData.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopLoc_Location.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <QCoreApplication>

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace
{
  //! The smallest positive normal double: a bound for "not exactly zero", not a tolerance.
  const double THE_MIN_NORMAL = std::numeric_limits<double>::min();

  QString fromExtended(const TCollection_ExtendedString& theText)
  {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(theText.ToExtString()), theText.Length());
  }

  //! Named values of one group of the metadata section, as (name, text).
  typedef std::vector<std::pair<TCollection_ExtendedString, QString>> NamedRows;

  template <class ArrayT>
  QString arrayText(const quorvane::handle<ArrayT>& theArray)
  {
    QStringList aValues;
    if (!theArray.IsNull())
    {
      for (int anIter = theArray->Lower(); anIter <= theArray->Upper(); ++anIter)
      {
        aValues.append(CmdFormat::Float(double(theArray->Value(anIter))));
      }
    }
    return "[" + aValues.join(" ") + "]";
  }

  //! Appends the named values of theData, kind by kind.
  void addNamedData(const quorvane::handle<TDataStd_NamedData>& theData, NamedRows& theRows)
  {
    for (TColStd_DataMapOfStringInteger::Iterator anIter(theData->GetIntegersContainer()); anIter.More(); anIter.Next())
      theRows.emplace_back(anIter.Key(), CmdFormat::Float(double(anIter.Value())));
    for (TDataStd_DataMapOfStringReal::Iterator anIter(theData->GetRealsContainer()); anIter.More(); anIter.Next())
      theRows.emplace_back(anIter.Key(), CmdFormat::Float(anIter.Value()));
    for (TDataStd_DataMapOfStringString::Iterator anIter(theData->GetStringsContainer()); anIter.More(); anIter.Next())
      theRows.emplace_back(anIter.Key(), fromExtended(anIter.Value()));
    for (TDataStd_DataMapOfStringByte::Iterator anIter(theData->GetBytesContainer()); anIter.More(); anIter.Next())
      theRows.emplace_back(anIter.Key(), CmdFormat::Float(double((unsigned char)anIter.Value())));
    for (TDataStd_DataMapOfStringHArray1OfInteger::Iterator anIter(theData->GetArraysOfIntegersContainer());
         anIter.More(); anIter.Next())
      theRows.emplace_back(anIter.Key(), arrayText(anIter.Value()));
    for (TDataStd_DataMapOfStringHArray1OfReal::Iterator anIter(theData->GetArraysOfRealsContainer()); anIter.More();
         anIter.Next())
      theRows.emplace_back(anIter.Key(), arrayText(anIter.Value()));
  }
}

CmdShapeProperties::CmdShapeProperties(CmdAppItem* theApp, Section theSection)
  : CmdBase(theApp),
    mySection(theSection),
    myIsDone(false),
    myToUpdate(false),
    myToComputeOnRead(theSection == Section_BasicValidation)
{
}

QStringList& CmdShapeProperties::Result()
{
  if (myToComputeOnRead && !myIsDone)
  {
    Perform();
  }
  return myResult;
}

void CmdShapeProperties::addSection(const QString& theTitle)
{
  myResult.append("<b><i>" + theTitle + "</i></b>");
  myResult.append(QString());
}

void CmdShapeProperties::addRow(const char* theName, const QString& theValue)
{
  myResult.append(QCoreApplication::translate("CmdShapeProperties", theName));
  myResult.append(theValue);
}

QModelIndexList CmdShapeProperties::selectedIndexes() const
{
  const TreeModel* aTree = App() != nullptr ? App()->ItemTreeModel() : nullptr;
  return aTree != nullptr ? aTree->selectedTreeItems() : QModelIndexList();
}

quorvane::handle<TCollection_HAsciiString> CmdShapeProperties::pathIdOf(const QModelIndex& theIndex)
{
  if (!theIndex.isValid() || theIndex.model() == nullptr)
  {
    return quorvane::handle<TCollection_HAsciiString>();
  }
  const TreeItem* anItem = static_cast<const TreeItem*>(theIndex.internalPointer());
  return anItem != nullptr ? anItem->PathId : quorvane::handle<TCollection_HAsciiString>();
}

QModelIndexList CmdShapeProperties::outermostIndexes() const
{
  const QModelIndexList anIndexes = selectedIndexes();
  CmdCoveringEntries::EntryList anIds;
  for (const QModelIndex& anIndex : anIndexes)
  {
    anIds.push_back(pathIdOf(anIndex));
  }
  const CmdCoveringEntries aCovering(anIds);
  QModelIndexList anOutermost;
  for (int anIter = 0; anIter < anIndexes.size(); ++anIter)
  {
    // kept: usable, below no other selected node, and the first time it is listed
    if (!anIds[size_t(anIter)].IsNull() && aCovering.FindAbove(anIds[size_t(anIter)]) < 0
        && aCovering.Find(anIds[size_t(anIter)]) == anIter)
    {
      anOutermost.append(anIndexes[anIter]);
    }
  }
  return anOutermost;
}

int CmdShapeProperties::perform()
{
  myResult.clear();
  if (selectedIndexes().isEmpty())
  {
    return 1;
  }
  // A section that raises is done all the same, with the rows made so far
  // and one naming the failure: running it again after every frame would
  // report the same failure on every frame until the selection changes.
  const auto aFail = [this](const QString& theMessage) {
    myIsDone = true;
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Failed"), theMessage);
  };
  try
  {
    int aResult = 0;
    switch (mySection)
    {
      case Section_Location: aResult = readLocationProperties(); break;
      case Section_Metadata: aResult = readMetadataProperties(); break;
      case Section_BasicValidation: readValidationProperties(); break;
      case Section_BasicComputed: calculateActualProperties(); break;
      case Section_Statistics: calculateStatistics(); break;
      case Section_Materials: readColors(); break;
      case Section_Quantities: aResult = readQuantities(); break;
    }
    myIsDone = true;
    return aResult;
  }
  catch (const Standard_Failure& theFailure)
  {
    const char* aMessage = theFailure.GetMessageString();
    aFail(QString::fromUtf8(aMessage != nullptr && *aMessage != '\0' ? aMessage : theFailure.DynamicType()->Name()));
    throw;
  }
  catch (const std::exception& theFailure)
  {
    aFail(QString::fromUtf8(theFailure.what()));
    throw;
  }
}

TDF_Label CmdShapeProperties::oneSelectedLabel(const char* theManyRow, TopLoc_Location& theLocation)
{
  const QModelIndexList anIndexes = selectedIndexes();
  if (anIndexes.size() != 1)
  {
    addRow(theManyRow, QString());
    return TDF_Label();
  }
  const quorvane::handle<TCollection_HAsciiString> anId = pathIdOf(anIndexes.first());
  const quorvane::handle<ZelDocument>& aDoc = App()->ItemDocument();
  TopLoc_Location aParentLoc;
  return anId.IsNull() || aDoc.IsNull() ? TDF_Label() : aDoc->FindLabelFromPathId(anId->String(), aParentLoc, theLocation);
}

int CmdShapeProperties::readLocationProperties()
{
  TopLoc_Location aLoc;
  if (oneSelectedLabel(QT_TRANSLATE_NOOP("CmdShapeProperties", "N/A"), aLoc).IsNull())
  {
    return 1;
  }
  const gp_Trsf aTrsf = aLoc.Transformation();
  if (aTrsf.Form() == gp_Identity)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Identity"), QString());
    return 0;
  }
  const int aNbRows = myResult.size();
  const gp_XYZ aMove = aTrsf.TranslationPart();
  if (aMove.SquareModulus() > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Translation"), CmdFormat::XYZ(aMove.X(), aMove.Y(), aMove.Z()));
  }
  const gp_Quaternion aRot = aTrsf.GetRotation();
  // compared exactly: the last bits of a rotation are still a rotation, and a NaN differs
  if (!(aRot.X() == 0.0 && aRot.Y() == 0.0 && aRot.Z() == 0.0 && aRot.W() == 1.0))
  {
    const auto aNum = [](double theValue) { return QString::number(theValue, 'g', 6); };
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Rotation"),
           aNum(aRot.X()) + ", " + aNum(aRot.Y()) + ", " + aNum(aRot.Z()) + ", " + aNum(aRot.W()));
  }
  const double aScale = aTrsf.ScaleFactor();
  if (std::abs(aScale - 1.0) > THE_MIN_NORMAL)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Scale"), QString::number(aScale, 'g', 6));
  }
  if (myResult.size() == aNbRows)
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "Almost identity"), QString());
  }
  return 0;
}

int CmdShapeProperties::readMetadataProperties()
{
  TopLoc_Location aLoc;
  const TDF_Label aLabel = oneSelectedLabel(QT_TRANSLATE_NOOP("CmdShapeProperties", "N/A for multiple selection"), aLoc);
  if (aLabel.IsNull())
  {
    return 1;
  }
  TDF_Label aProduct = aLabel;
  TDF_LabelSequence aLabels;
  aLabels.Append(aLabel);
  TDF_Label aReferred;
  if (XCAFDoc_ShapeTool::GetReferredShape(aLabel, aReferred))
  {
    aProduct = aReferred;
    aLabels.Append(aProduct);
  }
  XCAFDoc_ShapeTool::GetSubShapes(aProduct, aLabels);

  enum
  {
    Group_Instance = 0,
    Group_Product = 1,
    Group_SubShapes = 2
  };
  NamedRows aGroups[3];
  for (TDF_LabelSequence::Iterator anIter(aLabels); anIter.More(); anIter.Next())
  {
    const TDF_Label& aNext = anIter.Value();
    quorvane::handle<TDataStd_NamedData> aData;
    if (!aNext.FindAttribute(TDataStd_NamedData::GetID(), aData))
    {
      continue;
    }
    aData->LoadDeferredData(false);
    const int aGroup = aNext == aProduct ? Group_Product : (aNext == aLabel ? Group_Instance : Group_SubShapes);
    addNamedData(aData, aGroups[aGroup]);
  }

  const char* aTitles[3] = {QT_TRANSLATE_NOOP("CmdShapeProperties", "Instance metadata"),
                            QT_TRANSLATE_NOOP("CmdShapeProperties", "Product metadata"),
                            QT_TRANSLATE_NOOP("CmdShapeProperties", "Subshapes metadata")};
  for (int aGroup = Group_Instance; aGroup <= Group_SubShapes; ++aGroup)
  {
    NamedRows& aRows = aGroups[aGroup];
    if (aRows.empty())
    {
      continue;
    }
    std::stable_sort(aRows.begin(), aRows.end(),
                     [](const NamedRows::value_type& theA, const NamedRows::value_type& theB) {
                       return theA.first.IsLess(theB.first);
                     });
    addSection(QCoreApplication::translate("CmdShapeProperties", aTitles[aGroup]));
    for (const NamedRows::value_type& aRow : aRows)
    {
      myResult.append(fromExtended(aRow.first));
      myResult.append(aRow.second);
    }
  }
  if (myResult.isEmpty())
  {
    addRow(QT_TRANSLATE_NOOP("CmdShapeProperties", "None"), QString());
  }
  return 0;
}
