#ifndef BinMDF_ByteArchive_HeaderFile
#define BinMDF_ByteArchive_HeaderFile

#include <BRepTools_ShapeSet.hxx>
#include <BinMDF_Archive.hxx>
#include <BinTools_ByteReader.hxx>
#include <BinTools_ByteWriter.hxx>
#include <TDF_Data.hxx>

#include <vector>

//! The archive of the binary document: values in call order, little-endian
//! (BinTools_ByteWriter), shapes and locations as indices into the
//! document's shape set, labels as their entries.
class BinMDF_ByteArchive : public BinMDF_Archive
{
public:
  typedef std::vector<std::function<Standard_Boolean()>> DeferredActions;

  //! Writing with theWriter; shapes are added to theShapes.
  BinMDF_ByteArchive(BinTools_ByteWriter& theWriter, BRepTools_ShapeSet& theShapes,
                     const quorvane::handle<TDF_Data>& theData);
  //! Reading with theReader from the shapes of theShapes; deferred actions
  //! go to theDeferred.
  BinMDF_ByteArchive(BinTools_ByteReader& theReader, const BRepTools_ShapeSet& theShapes,
                     const quorvane::handle<TDF_Data>& theData, DeferredActions& theDeferred);

  Standard_Boolean IsReading() const override { return myReader != nullptr; }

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
  Standard_Boolean BeginItem() override { return IsOk(); }
  Standard_Boolean EndItem() override { return IsOk(); }
  Standard_Boolean EndList() override { return IsOk(); }
  void Defer(const std::function<Standard_Boolean()>& theAction) override;
  Standard_Boolean Fail(const char* theWhat) override;

  Standard_Boolean IsOk() const { return myReader == nullptr || myReader->IsOk(); }

private:
  template <class THArray, class TheRead, class TheWrite>
  Standard_Boolean array(quorvane::handle<THArray>& theArray, const Standard_Size theItemSize, TheRead theRead,
                         TheWrite theWrite);

private:
  BinTools_ByteWriter* myWriter;
  BinTools_ByteReader* myReader;
  BRepTools_ShapeSet* myShapes;
  const BRepTools_ShapeSet* myReadShapes;
  quorvane::handle<TDF_Data> myData;
  DeferredActions* myDeferred;
};

#endif
