#ifndef XmlMDF_Archive_HeaderFile
#define XmlMDF_Archive_HeaderFile

#include <BRepTools_ShapeSet.hxx>
#include <BinMDF_Archive.hxx>
#include <TDF_Data.hxx>
#include <XmlObjMgt_Element.hxx>

#include <vector>

//! The archive of the XML document: an attribute is an element named
//! after its type; scalars, strings, labels (entries), shapes and
//! locations (references into the document's shape section) are XML
//! attributes named after the fields; arrays and lists are child elements
//! (a list holds one "item" element per item). Reading looks fields up by
//! name, so their order in the file does not matter.
class XmlMDF_Archive : public BinMDF_Archive
{
public:
  typedef std::vector<std::function<Standard_Boolean()>> DeferredActions;

  //! Writing into theElement; shapes are added to theShapes.
  XmlMDF_Archive(XmlObjMgt_Element& theElement, BRepTools_ShapeSet& theShapes, const quorvane::handle<TDF_Data>& theData);
  //! Reading theElement with the shapes of theShapes; deferred actions go to theDeferred.
  XmlMDF_Archive(const XmlObjMgt_Element& theElement, const BRepTools_ShapeSet& theShapes,
                 const quorvane::handle<TDF_Data>& theData, DeferredActions& theDeferred);

  Standard_Boolean IsReading() const override { return myShapes == nullptr; }

  Standard_Boolean Int(const char* theName, Standard_Integer& theValue) override;
  Standard_Boolean Real(const char* theName, Standard_Real& theValue) override;
  Standard_Boolean Reals(const char* theName, Standard_Real* theValues, const Standard_Integer theCount) override;
  Standard_Boolean Floats(const char* theName, Standard_ShortReal* theValues, const Standard_Integer theCount) override;
  Standard_Boolean Flag(const char* theName, Standard_Boolean& theValue) override;
  Standard_Boolean Text(const char* theName, TCollection_ExtendedString& theValue) override;
  Standard_Boolean Text(const char* theName, TCollection_AsciiString& theValue) override;
  using BinMDF_Archive::Text;
  Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfInteger>& theArray) override;
  Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfReal>& theArray) override;
  Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfByte>& theArray) override;
  Standard_Boolean Array(const char* theName, quorvane::handle<TColStd_HArray1OfExtendedString>& theArray) override;
  Standard_Boolean Label(const char* theName, TDF_Label& theLabel) override;
  Standard_Boolean Shape(const char* theName, TopoDS_Shape& theShape) override;
  Standard_Boolean Location(const char* theName, TopLoc_Location& theLoc) override;
  Standard_Boolean BeginList(const char* theName, Standard_Integer& theCount) override;
  Standard_Boolean BeginItem() override;
  Standard_Boolean EndItem() override;
  Standard_Boolean EndList() override;
  void Defer(const std::function<Standard_Boolean()>& theAction) override;
  Standard_Boolean Fail(const char* theWhat) override;

  //! The first failure, "<element>: <what> (<field>)"; empty when none.
  const std::string& Error() const { return myError; }

private:
  //! Reading: the value of attribute theName of the current element; fails when absent.
  const std::string* value(const char* theName);
  //! Writing: sets attribute theName of the current element.
  void put(const char* theName, const std::string& theValue);
  //! Reading: the numbers of theText; fails on anything else.
  template <class T>
  Standard_Boolean numbers(const std::string& theText, std::vector<T>& theValues, const char* theName);
  //! An array of numbers.
  template <class THArray>
  Standard_Boolean numberArray(const char* theName, quorvane::handle<THArray>& theArray);
  //! theCount numbers stored as one field.
  template <class T>
  Standard_Boolean tuple(const char* theName, T* theValues, const Standard_Integer theCount);

  struct Frame
  {
    const XmlObjMgt_Element* Read;
    XmlObjMgt_Element* Written;
    std::size_t NextChild;
  };

private:
  std::vector<Frame> myStack;
  BRepTools_ShapeSet* myShapes;
  const BRepTools_ShapeSet* myReadShapes;
  quorvane::handle<TDF_Data> myData;
  DeferredActions* myDeferred;
  std::string myError;
  std::string myField;
};

#endif
