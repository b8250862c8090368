#ifndef DXFCAFControl_Reader_HeaderFile
#define DXFCAFControl_Reader_HeaderFile

#include "DxfControl_Reader.h"

#include <Message_ProgressIndicator.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_List.hxx>
#include <TDF_Label.hxx>
#include <TDocStd_Document.hxx>
#include <TopTools_ShapeMapHasher.hxx>

class DxfSection_Object;
class TransferBRep_ShapeBinder;
class Transfer_TransientProcess;
class XCAFDoc_ColorTool;
class XCAFDoc_LayerTool;
class XCAFDoc_ShapeTool;

//! Reads DXF drawings into XCAF documents: the drawing as a free shape,
//! block inserts as assemblies sharing one definition per block, records on
//! layers named after theirs with their colours, block definitions named
//! after their blocks.
class DXFCAFControl_Reader : public DxfControl_Reader
{
public:
  //! A reader on a new work session with the DXF norm, colour and name modes on.
  DXFCAFControl_Reader();
  DXFCAFControl_Reader(const quorvane::handle<XSControl_WorkSession>& theSession, const bool theScratch);

  //! Transfers the ENTITIES section into theDocument; false when it gives
  //! no shape (the document is left as it was).
  bool Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Reads theFileName and transfers it into theDocument.
  bool Perform(const TCollection_AsciiString& theFileName, const quorvane::handle<TDocStd_Document>& theDocument);
  bool Perform(const char* theFileName, const quorvane::handle<TDocStd_Document>& theDocument)
  {
    return Perform(TCollection_AsciiString(theFileName), theDocument);
  }

  void SetColorMode(const bool theMode) { myColorMode = theMode; }
  bool GetColorMode() const { return myColorMode; }
  void SetNameMode(const bool theMode) { myNameMode = theMode; }
  bool GetNameMode() const { return myNameMode; }

  //! Adds theShape; a compound holding compounds becomes an assembly whose
  //! components share one label per placed block.
  TDF_Label AddShape(const TopoDS_Shape& theShape, const quorvane::handle<XCAFDoc_ShapeTool>& theShapeTool);
  //! Layers and colours of the records of ENTITIES and BLOCKS.
  bool ProcessDoc(const quorvane::handle<TDocStd_Document>& theDocument);
  //! Names the labels of translated blocks after the blocks.
  bool ReadNames(const quorvane::handle<TDocStd_Document>& theDocument) const;
  //! Replaces theOld by theNew in every shape result of the transfer.
  void ReBindShape(const TopoDS_Shape& theOld, const TopoDS_Shape& theNew);
  //! theShape's children in a new unlocated compound when it is located.
  TopoDS_Shape MakeUnlocatedComp(const TopoDS_Shape& theShape);

private:
  struct Tools;
  void processEnt(const Tools& theTools, const quorvane::handle<DxfSection_Object>& theRecord, const int theColor,
                  const TCollection_AsciiString* theLayer, const bool theToAcceptLists, const bool isTopLevel);
  void addEntAttributes(const Tools& theTools, const quorvane::handle<DxfSection_Object>& theRecord,
                        const TopoDS_Shape& theShape, const int theColor, const TCollection_AsciiString* theLayer,
                        const bool isTopLevel);
  //! A name of the drawing as a document text.
  TCollection_ExtendedString textOf(const TCollection_AsciiString& theName) const;

private:
  bool myColorMode = true;
  bool myNameMode = true;
  NCollection_DataMap<TopoDS_Shape, TDF_Label, TopTools_ShapeMapHasher> myCompoundMap;
  //! The component label of each placed shape of an assembly made here, so
  //! that attributes find it without a search over the users of its part.
  NCollection_DataMap<TopoDS_Shape, TDF_Label, TopTools_ShapeMapHasher> myComponents;
  //! Shape binders of the process by their shape, built on first use.
  NCollection_DataMap<TopoDS_Shape, NCollection_List<quorvane::handle<TransferBRep_ShapeBinder>>, TopTools_ShapeMapHasher> myBinders;
  bool myBindersIndexed = false;
  //! What names are decoded with: the drawing's version and code page.
  int myDxfVersion = 1021;
  TCollection_AsciiString myCodePage;
};

#endif
