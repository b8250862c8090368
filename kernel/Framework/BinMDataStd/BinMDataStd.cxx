#include <BinMDataStd.hxx>

#include <BinMDF_Exchange.pxx>
#include <TDataStd_AsciiString.hxx>
#include <TDataStd_ByteArray.hxx>
#include <TDataStd_Comment.hxx>
#include <TDataStd_ExtStringArray.hxx>
#include <TDataStd_Integer.hxx>
#include <TDataStd_IntegerArray.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_NamedData.hxx>
#include <TDataStd_Real.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDataStd_TreeNode.hxx>
#include <TDataStd_UAttribute.hxx>
#include <TDF_LabelSequence.hxx>

namespace
{
  using namespace BinMDF_Exchange;

  //! An array attribute: its ID, the array with its bounds, the delta flag.
  template <class TheAttribute>
  Standard_Boolean exchangeArray(BinMDF_Archive& theArchive, TheAttribute& theAttribute)
  {
    auto anArray = theAttribute.Array();
    Standard_Boolean isDelta = theAttribute.GetDelta();
    if (!ID(theArchive, theAttribute) || !theArchive.Array("values", anArray) || !theArchive.Flag("delta", isDelta))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theAttribute.ChangeArray(anArray, Standard_False);
      theAttribute.SetDelta(isDelta);
    }
    return Standard_True;
  }

  Standard_Boolean exchangeUAttribute(BinMDF_Archive& theArchive, TDataStd_UAttribute& theAttribute)
  {
    return ID(theArchive, theAttribute);
  }

  Standard_Boolean exchangeNamedData(BinMDF_Archive& theArchive, TDataStd_NamedData& theAttribute)
  {
    TColStd_DataMapOfStringInteger anIntegers;
    TDataStd_DataMapOfStringReal aReals;
    TDataStd_DataMapOfStringString aStrings;
    TDataStd_DataMapOfStringByte aBytes;
    TDataStd_DataMapOfStringHArray1OfInteger anIntArrays;
    TDataStd_DataMapOfStringHArray1OfReal aRealArrays;
    if (!NamedValues(theArchive, "integers", theAttribute.GetIntegersContainer(), anIntegers)
        || !NamedValues(theArchive, "reals", theAttribute.GetRealsContainer(), aReals)
        || !NamedValues(theArchive, "strings", theAttribute.GetStringsContainer(), aStrings)
        || !NamedValues(theArchive, "bytes", theAttribute.GetBytesContainer(), aBytes)
        || !NamedValues(theArchive, "integerArrays", theAttribute.GetArraysOfIntegersContainer(), anIntArrays)
        || !NamedValues(theArchive, "realArrays", theAttribute.GetArraysOfRealsContainer(), aRealArrays))
      return Standard_False;
    if (theArchive.IsReading())
    {
      theAttribute.ChangeIntegers(anIntegers);
      theAttribute.ChangeReals(aReals);
      theAttribute.ChangeStrings(aStrings);
      theAttribute.ChangeBytes(aBytes);
      theAttribute.ChangeArraysOfIntegers(anIntArrays);
      theAttribute.ChangeArraysOfReals(aRealArrays);
    }
    return Standard_True;
  }

  //! A tree node stores its tree ID and its children in order; the links
  //! are made once every node of the document is on its label.
  Standard_Boolean exchangeTreeNode(BinMDF_Archive& theArchive, TDataStd_TreeNode& theAttribute)
  {
    if (!ID(theArchive, theAttribute))
      return Standard_False;
    TDF_LabelSequence aChildren;
    if (!theArchive.IsReading())
    {
      for (quorvane::handle<TDataStd_TreeNode> aChild = theAttribute.First(); !aChild.IsNull(); aChild = aChild->Next())
        aChildren.Append(aChild->Label());
    }
    if (!Labels(theArchive, "children", aChildren))
      return Standard_False;
    if (!theArchive.IsReading() || aChildren.IsEmpty())
      return Standard_True;
    const quorvane::handle<TDataStd_TreeNode> aFather(&theAttribute);
    theArchive.Defer([aFather, aChildren]() {
      for (const TDF_Label& aLabel : aChildren)
      {
        quorvane::handle<TDataStd_TreeNode> aChild;
        if (!aLabel.FindAttribute(aFather->ID(), aChild) || aChild->HasFather() || !aFather->Append(aChild))
          return Standard_False;
      }
      return Standard_True;
    });
    return Standard_True;
  }
}

void BinMDataStd::AddDrivers(const quorvane::handle<BinMDF_ADriverTable>& theTable,
                             const quorvane::handle<Message_Messenger>& theMessenger)
{
  Add<TDataStd_Name>(theTable, theMessenger, IdValue<TDataStd_Name>);
  Add<TDataStd_Comment>(theTable, theMessenger, IdValue<TDataStd_Comment>);
  Add<TDataStd_AsciiString>(theTable, theMessenger, IdValue<TDataStd_AsciiString>);
  Add<TDataStd_Integer>(theTable, theMessenger, IdValue<TDataStd_Integer>);
  Add<TDataStd_Real>(theTable, theMessenger, IdValue<TDataStd_Real>);
  Add<TDataStd_IntegerArray>(theTable, theMessenger, exchangeArray<TDataStd_IntegerArray>);
  Add<TDataStd_RealArray>(theTable, theMessenger, exchangeArray<TDataStd_RealArray>);
  Add<TDataStd_ByteArray>(theTable, theMessenger, exchangeArray<TDataStd_ByteArray>);
  Add<TDataStd_ExtStringArray>(theTable, theMessenger, exchangeArray<TDataStd_ExtStringArray>);
  Add<TDataStd_UAttribute>(theTable, theMessenger, exchangeUAttribute);
  Add<TDataStd_NamedData>(theTable, theMessenger, exchangeNamedData);
  Add<TDataStd_TreeNode>(theTable, theMessenger, exchangeTreeNode);
}
