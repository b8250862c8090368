#ifndef RWMesh_CafReader_HeaderFile
#define RWMesh_CafReader_HeaderFile

#include <Message_ProgressIndicator.hxx>
#include <NCollection_IndexedMap.hxx>
#include <NCollection_Sequence.hxx>
#include <RWMesh_CafReaderStatusEx.hxx>
#include <RWMesh_CoordinateSystemConverter.hxx>
#include <RWMesh_NodeAttributes.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_Shape.hxx>

class XCAFDoc_ShapeTool;
class XCAFDoc_ColorTool;
class XCAFDoc_VisMaterialTool;

//! Base of the readers that turn a mesh or scene file into an XCAF
//! document. A reader implements performMesh, which reads the file into
//! root shapes (faces carrying triangulations) and node attributes (names,
//! styles) keyed by shape; the base then puts them into the target
//! document (fillDocument) and names the new roots after the file
//! (generateNames).
//!
//! Units and axes: the coordinate-system converter maps the file's length
//! unit and axes (input, set by the reader) to the document's (output,
//! the "system" ones, set by the application); readers apply it to what
//! they read.
class RWMesh_CafReader : public Standard_Transient
{
  QRV_DEFINE_RTTI(RWMesh_CafReader, Standard_Transient)
public:
  //! Tools of the target document, and the components already made, so
  //! that a shape placed several times is one referred label.
  struct CafDocumentTools
  {
    quorvane::handle<XCAFDoc_ShapeTool> ShapeTool;
    quorvane::handle<XCAFDoc_ColorTool> ColorTool;
    quorvane::handle<XCAFDoc_VisMaterialTool> VisMaterialTool;
    NCollection_DataMap<TopoDS_Shape, TDF_Label, TopTools_ShapeMapHasher> ComponentMap;
    NCollection_DataMap<quorvane::handle<Standard_Transient>, TDF_Label> MaterialMap;
  };

public:
  RWMesh_CafReader();
  ~RWMesh_CafReader() override;

  const quorvane::handle<TDocStd_Document>& Document() const { return myXdeDoc; }
  //! The document to fill (may be null: the reader then only reads).
  void SetDocument(const quorvane::handle<TDocStd_Document>& theDocument) { myXdeDoc = theDocument; }

  //! Text put before the file name when naming the new roots.
  const TCollection_AsciiString& RootPrefix() const { return myRootPrefix; }
  void SetRootPrefix(const TCollection_AsciiString& theRootPrefix) { myRootPrefix = theRootPrefix; }

  //! Whether Perform puts what was read into the document (on by default).
  Standard_Boolean ToFillDocument() const { return myToFillDoc; }
  void SetFillDocument(const Standard_Boolean theToFill) { myToFillDoc = theToFill; }
  //! Whether a file read partially is still put into the document (on by
  //! default; from 100 triangles on).
  Standard_Boolean ToFillIncompleteDocument() const { return myToFillIncomplete; }
  void SetFillIncompleteDocument(const Standard_Boolean theToFill) { myToFillIncomplete = theToFill; }

  //! Memory the reader may take, in MiB; -1 (the default) for no limit.
  Standard_Integer MemoryLimitMiB() const { return myMemoryLimitMiB; }
  void SetMemoryLimitMiB(const Standard_Integer theLimitMiB) { myMemoryLimitMiB = theLimitMiB; }

  const RWMesh_CoordinateSystemConverter& CoordinateSystemConverter() const { return myCoordSysConverter; }
  void SetCoordinateSystemConverter(const RWMesh_CoordinateSystemConverter& theConverter)
  {
    myCoordSysConverter = theConverter;
  }
  //! The document's length unit, in metres (the converter's output unit).
  Standard_Real SystemLengthUnit() const { return myCoordSysConverter.OutputLengthUnit(); }
  void SetSystemLengthUnit(const Standard_Real theUnit) { myCoordSysConverter.SetOutputLengthUnit(theUnit); }
  Standard_Boolean HasSystemCoordinateSystem() const { return myCoordSysConverter.HasOutputCoordinateSystem(); }
  const gp_Ax3& SystemCoordinateSystem() const { return myCoordSysConverter.OutputCoordinateSystem(); }
  void SetSystemCoordinateSystem(const gp_Ax3& theSystem) { myCoordSysConverter.SetOutputCoordinateSystem(theSystem); }
  void SetSystemCoordinateSystem(const RWMesh_CoordinateSystem theSystem)
  {
    myCoordSysConverter.SetOutputCoordinateSystem(theSystem);
  }
  //! The file's length unit, in metres (the converter's input unit).
  Standard_Real FileLengthUnit() const { return myCoordSysConverter.InputLengthUnit(); }
  void SetFileLengthUnit(const Standard_Real theUnit) { myCoordSysConverter.SetInputLengthUnit(theUnit); }
  Standard_Boolean HasFileCoordinateSystem() const { return myCoordSysConverter.HasInputCoordinateSystem(); }
  const gp_Ax3& FileCoordinateSystem() const { return myCoordSysConverter.InputCoordinateSystem(); }
  void SetFileCoordinateSystem(const gp_Ax3& theSystem) { myCoordSysConverter.SetInputCoordinateSystem(theSystem); }
  void SetFileCoordinateSystem(const RWMesh_CoordinateSystem theSystem)
  {
    myCoordSysConverter.SetInputCoordinateSystem(theSystem);
  }

  //! Reads theFile and fills the document.
  Standard_Boolean Perform(const TCollection_AsciiString& theFile,
                           const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    return perform(theFile, theProgress, Standard_False);
  }
  //! Reads only the header of theFile (metadata, external files); the
  //! document is not touched.
  Standard_Boolean ProbeHeader(const TCollection_AsciiString& theFile,
                               const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr)
  {
    return perform(theFile, theProgress, Standard_True);
  }

  //! RWMesh_CafReaderStatusEx bits of the last reading.
  Standard_Integer ExtraStatus() const { return myExtraStatus; }
  //! The one root shape, or a compound of the roots; null without root.
  TopoDS_Shape SingleShape() const;
  //! Files the read file refers to (textures, buffers).
  const NCollection_IndexedMap<TCollection_AsciiString>& ExternalFiles() const { return myExternalFiles; }
  //! Key/value information of the file's header.
  const TColStd_IndexedDataMapOfStringString& Metadata() const { return myMetadata; }

protected:
  //! Reads the file (performMesh), then, unless only the header was asked
  //! for or the user stopped: a failed reading is kept only when
  //! incomplete files are kept (the partial bit is set) and from 100
  //! triangles on; the document is filled, the new roots are named and a
  //! summary is sent to the default messenger. Returns whether the
  //! reading went into the document (or succeeded, for the header).
  virtual Standard_Boolean perform(const TCollection_AsciiString& theFile,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                   const Standard_Boolean theToProbe);

  //! Reads theFile into myRootShapes and myAttribMap (only the header when
  //! theToProbe); true when the reading was complete.
  virtual Standard_Boolean performMesh(const TCollection_AsciiString& theFile,
                                       const quorvane::handle<Message_ProgressIndicator>& theProgress,
                                       const Standard_Boolean theToProbe) = 0;

  //! Puts the root shapes into the document as new free shapes, with the
  //! node attributes: names, colours and materials, visibility, named data.
  //! A compound whose members are not all faces, or that holds named
  //! faces, becomes an assembly of components (a member placed several
  //! times refers to one label); the faces of a part that have attributes
  //! of their own become sub-shape labels. The metadata go to the first
  //! new root as named data. Nothing without document, with filling off,
  //! or without root.
  virtual void fillDocument();

  //! Adds theShape under theParentLabel (a new free shape when null);
  //! returns the new label (null when nothing was added).
  virtual TDF_Label addShapeIntoDoc(CafDocumentTools& theTools, const TopoDS_Shape& theShape,
                                    const TDF_Label& theParentLabel, const TCollection_AsciiString& theParentName);
  //! Adds the sub-shapes of theShape that have attributes as sub-shape
  //! labels of theLabel.
  void addSubShapeIntoDoc(CafDocumentTools& theTools, const TopoDS_Shape& theShape, const TDF_Label& theLabel);

  //! Names the free shapes from theRootLower on that have no name after
  //! the file: root prefix + file name (without folder). With
  //! theWithSubLabels, unnamed components and sub-shape labels below them
  //! are named too: a component after the shape it refers to when that has
  //! a name, otherwise by the kind and rank of its shape ("Solid 2",
  //! "Face 5").
  virtual void generateNames(const TCollection_AsciiString& theFile, const Standard_Integer theRootLower,
                             const Standard_Boolean theWithSubLabels);

  //! True when theNbBytes more fit into the memory limit.
  Standard_Boolean fitsMemoryLimit(const Standard_Size theNbBytes) const;

  static void setShapeName(const TDF_Label& theLabel, const TCollection_AsciiString& theName);
  static void setShapeStyle(CafDocumentTools& theTools, const TDF_Label& theLabel, const XCAFPrs_Style& theStyle);
  //! Copies the values of theNamedData into the label's named data. One
  //! with deferred data goes onto the label itself, or a copy made by its
  //! own NewEmpty and Paste when another label holds it already.
  static void setShapeNamedData(const TDF_Label& theLabel, const quorvane::handle<TDataStd_NamedData>& theNamedData);

protected:
  quorvane::handle<TDocStd_Document> myXdeDoc;
  TColStd_IndexedDataMapOfStringString myMetadata;
  NCollection_IndexedMap<TCollection_AsciiString> myExternalFiles;
  TCollection_AsciiString myRootPrefix;
  RWMesh_CoordinateSystemConverter myCoordSysConverter;
  NCollection_Sequence<TopoDS_Shape> myRootShapes;
  RWMesh_NodeAttributeMap myAttribMap;
  Standard_Integer myMemoryLimitMiB;
  Standard_Integer myExtraStatus;
  Standard_Boolean myToFillDoc;
  Standard_Boolean myToFillIncomplete;
};

#endif
