#ifndef Tavrix_Exchange_HeaderFile
#define Tavrix_Exchange_HeaderFile

#include <Bnd_Box.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_DoubleMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Standard_Transient.hxx>
#include <StdSelect_Shape.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <NCollection_Map.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <Tavrix_LabelItem.h>
#include <Tavrix_TypeOfLocation.h>
#include <Tavrix_TypeOfMarker.h>
#include <Tavrix_TypeOfShapes.h>
#include <Tavrix_ViewParameters.h>
#include <TopTools_ShapeMapHasher.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_ViewTool.hxx>

class Tavrix_Annotation;
class Tavrix_AnnotationGen;
class Tavrix_BRepTextManagerGen;
class Tavrix_Dimension;
class Tavrix_DimensionGen;
class Tavrix_Info;
class Tavrix_Selectable;
class Tavrix_Tessellated;
class Tavrix_Tolerance;

//! Brings the GD&T stored in an XCAF document into the viewer: one PMI
//! presentation per item, kept in maps keyed by the entry text of the item's
//! label (0:1:4:2), which is also the object's name in every message.
//!
//! Bad data never throws out of an import: each problem is one message
//! naming the entry, the item is skipped and the import goes on.
//!
//! In generation mode the same roads make the twins built as B-Rep shapes
//! (Tavrix_*Gen) instead, kept by label in maps of their own; they are not
//! registered for selection.
class Tavrix_Exchange : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Exchange, Standard_Transient)
  friend struct Tavrix_ExchangeViewer;
  friend struct Tavrix_ExchangeGen;
public:
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Dimension>> DimensionMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Annotation>> AnnotationMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Info>> NoteMap;
  typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Tavrix_Tessellated>> TessellatedMap;
  typedef NCollection_IndexedDataMap<TCollection_AsciiString, Tavrix_ViewParameters> ViewMap;
  typedef NCollection_DoubleMap<TopoDS_Shape, quorvane::handle<StdSelect_Shape>, TopTools_ShapeMapHasher> SelectionMap;
  typedef NCollection_IndexedDataMap<TDF_Label, quorvane::handle<Tavrix_DimensionGen>, TDF_LabelMapHasher> DimensionGenMap;
  typedef NCollection_IndexedDataMap<TDF_Label, quorvane::handle<Tavrix_AnnotationGen>, TDF_LabelMapHasher>
    AnnotationGenMap;
  typedef NCollection_Map<TDF_Label, TDF_LabelMapHasher> LabelSet;

  Tavrix_Exchange();
  explicit Tavrix_Exchange(const quorvane::handle<TDocStd_Document>& theDocument);
  ~Tavrix_Exchange() override;

  //! Binds the importer to theDocument (not null) and forgets everything
  //! imported from the previous one: selection shapes, dimensions,
  //! annotations, notes, views and tessellated PMI.
  void Init(const quorvane::handle<TDocStd_Document>& theDocument);

  const quorvane::handle<TDocStd_Document>& Document() const { return myDocument; }
  const quorvane::handle<XCAFDoc_DimTolTool>& DimTolTool() const { return myDimTolTool; }
  const quorvane::handle<XCAFDoc_ViewTool>& ViewTool() const { return myViewTool; }
  const quorvane::handle<XCAFDoc_ClippingPlaneTool>& ClippingPlaneTool() const { return myClippingPlaneTool; }

  const DimensionMap& Dimensions() const { return myDimensions; }
  const AnnotationMap& Annotations() const { return myAnnotations; }
  const NoteMap& Notes() const { return myNotes; }
  const TessellatedMap& TessellatedPMI() const { return myTessellatedPMI; }
  const ViewMap& Views() const { return myViews; }

  //! Box of the imported PMI presentations; void when none.
  const Bnd_Box& BoundingBox() const { return myBox; }

  //! Number of separate places (clusters of touching boxes, in one pass)
  //! the attachment shapes of a GD&T label occupy; 1 when it has none.
  static int NumberOfPlaces(const quorvane::handle<XCAFDoc_DimTolTool>& theTool, const TDF_Label& theLabel);
  //! The shape of the label whose box is the smallest among those
  //! overlapping; an empty shape for an empty list.
  TopoDS_Shape attachmentShape(const NCollection_Sequence<TDF_Label>& theLabels) const;
  //! One of the shapes, picked by overlapping boxes (the first for one or none).
  const TopoDS_Shape& attachmentShape(const NCollection_Sequence<TopoDS_Shape>& theShapes) const;
  //! Registers theShape of theObject for selection under theKind; objects
  //! attached to the same shape share one selection shape. An empty object
  //! or shape does nothing.
  void AddForSelection(const quorvane::handle<Tavrix_Selectable>& theObject, Tavrix_TypeOfShapes theKind,
                       const TopoDS_Shape& theShape);

  //! Dimensions.

  //! Every dimension label of the document into Dimensions() (emptied
  //! first); true when it holds anything afterwards.
  bool ImportDimensions() { return internalImportDimensions(); }
  bool internalImportDimensions();
  //! The given labels into Dimensions(), without emptying it; a key already
  //! there keeps its object.
  void internalImportDimensions(NCollection_Sequence<TDF_Label> theLabels);
  //! The dimension of a label of the bound document; the maps are not touched.
  bool ParseDimension(const TDF_Label& theLabel, quorvane::handle<Tavrix_Dimension>& theDimension);
  bool InternalParseDimensionLabel(const TDF_Label& theLabel, quorvane::handle<Tavrix_Dimension>& theDimension);
  //! The dimension of a kernel object and its two lists of reference labels, named theName.
  bool ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                      const NCollection_Sequence<TDF_Label>& theFirst, const NCollection_Sequence<TDF_Label>& theSecond,
                      quorvane::handle<Tavrix_Dimension>& theDimension, TCollection_AsciiString theName);
  bool InternalParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                              const NCollection_Sequence<TDF_Label>& theFirst,
                              const NCollection_Sequence<TDF_Label>& theSecond, const TCollection_AsciiString& theName,
                              quorvane::handle<Tavrix_Dimension>& theDimension);
  //! The same with the reference labels of the label of theEntry.
  bool ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                      TCollection_AsciiString theEntry, quorvane::handle<Tavrix_Dimension>& theDimension);
  //! Appends the two or three attachment shapes of a dimension (theFirst not
  //! empty); false for an angle at a vertex without a third shape.
  static bool AttachmentShapes(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                               const NCollection_Sequence<TDF_Label>& theFirst,
                               const NCollection_Sequence<TDF_Label>& theSecond,
                               NCollection_Sequence<TopoDS_Shape>& theShapes);
  //! The value, limits, tolerances or qualified value of theObject into the
  //! label of theDimension.
  static bool ParseDimensionValues(const quorvane::handle<Tavrix_Dimension>& theDimension,
                                   const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject);

  //! Datums, datum targets and tolerances.

  //! Every datum and tolerance reached through the document's shapes into
  //! Annotations() (emptied first); true when it holds anything afterwards.
  bool ImportAnnotations() { return internalImportAnnotations(nullptr); }
  //! The same restricted to the datum and tolerance labels of theLabels when not null.
  bool internalImportAnnotations(const LabelSet* theLabels) { return internalImportAnnotations(false, theLabels); }
  //! One datum or datum target label.
  bool ParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_Annotation>& theDatum);
  bool internalParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_Annotation>& theDatum);
  //! A datum from a kernel object and attachment labels, named theName.
  bool ParseDatum(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                  const NCollection_Sequence<TDF_Label>& theShapes, quorvane::handle<Tavrix_Annotation>& theDatum,
                  TCollection_AsciiString theName);
  bool internalParseDatumItem(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                              const NCollection_Sequence<TDF_Label>& theShapes, TCollection_AsciiString theName,
                              quorvane::handle<Tavrix_Annotation>& theDatum);
  //! The cell of a tolerance label; appends the texts above and below the
  //! frame to theTop and theBottom and sets theMarker.
  Tavrix_LabelItem ParseTolerance(const TDF_Label& theLabel, TCollection_AsciiString& theTop,
                                  TCollection_AsciiString& theBottom, Tavrix_TypeOfMarker& theMarker);
  static Tavrix_LabelItem parseToleranceItem(const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject,
                                             const quorvane::handle<Tavrix_StringArray>& theDatums,
                                             TCollection_AsciiString& theTop, TCollection_AsciiString& theBottom,
                                             Tavrix_TypeOfMarker& theMarker);
  //! One tolerance label as a one-row object, outside any walk; empty on failure.
  quorvane::handle<Tavrix_Tolerance> ParseTolerance(const TDF_Label& theLabel);
  //! A tolerance from a kernel object, its datum objects and attachment labels; empty on failure.
  quorvane::handle<Tavrix_Tolerance> ParseTolerance(
    const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theObject,
    const NCollection_Sequence<quorvane::handle<XCAFDimTolObjects_DatumObject>>& theDatums,
    const NCollection_Sequence<TDF_Label>& theShapes, const TCollection_AsciiString& theName);
  //! Registers the shapes of the tolerance's datums for selection, kind k for the k-th distinct datum name.
  void parseDatums(const TDF_Label& theTolerance, const quorvane::handle<Tavrix_Tolerance>& theObject);

  //! Notes, saved views and tessellated PMI.

  //! Every note of the document into Notes() (emptied first).
  bool ImportNotes();
  //! The note of a note label; empty when the note refers to nothing.
  quorvane::handle<Tavrix_Info> ParseNote(const TDF_Label& theNote);
  //! Every saved view of the document into Views() (emptied first).
  bool ImportViews();
  //! Every tessellated dimension, tolerance, datum and note into TessellatedPMI() (emptied first).
  bool ImportTessellated();
  //! The tessellated object of one PMI label of any kind; empty without a presentation shape.
  quorvane::handle<Tavrix_Selectable> ParseTessellated(const TDF_Label& theLabel);

  //! Generation mode.

  //! The glyph builder every twin made from now on receives, also a null
  //! one: once given, it replaces the builder each twin made for itself.
  void SetTextManagerGen(const quorvane::handle<Tavrix_BRepTextManagerGen>& theBuilder);
  const DimensionGenMap& DimensionsGen() const { return myDimensionsGen; }
  const AnnotationGenMap& AnnotationsGen() const { return myAnnotationsGen; }
  //! Every dimension label as a twin into DimensionsGen() (emptied first);
  //! Dimensions() is not touched. True when it holds anything afterwards.
  bool ImportDimensionsGen();
  //! The given labels into DimensionsGen() (theIsGen) or Dimensions(),
  //! without emptying it; a key already there keeps its object.
  void internalImportDimensions(bool theIsGen, NCollection_Sequence<TDF_Label> theLabels);
  //! The twin of the dimension of a label; the maps are not touched.
  bool ParseDimension(const TDF_Label& theLabel, quorvane::handle<Tavrix_DimensionGen>& theDimension);
  bool ParseDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                      const NCollection_Sequence<TDF_Label>& theFirst, const NCollection_Sequence<TDF_Label>& theSecond,
                      quorvane::handle<Tavrix_DimensionGen>& theDimension, TCollection_AsciiString theName);
  //! Every datum and tolerance reached through the document's shapes as
  //! twins into AnnotationsGen() (emptied first); Annotations() is not touched.
  bool ImportAnnotationsGen() { return internalImportAnnotations(true, nullptr); }
  //! The walk in either mode, restricted to theLabels when not null.
  bool internalImportAnnotations(bool theIsGen, const LabelSet* theLabels);
  bool ParseDatum(const TDF_Label& theLabel, quorvane::handle<Tavrix_AnnotationGen>& theDatum);
  bool ParseDatum(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                  const NCollection_Sequence<TDF_Label>& theShapes, quorvane::handle<Tavrix_AnnotationGen>& theDatum,
                  TCollection_AsciiString theName);

  //! Whether a value or coordinates read from a document are finite and below the kernel's infinite.
  static bool IsSoundValue(double theValue);
  static bool IsSoundPoint(const gp_Pnt& thePoint);
  //! Whether the point, text point and plane origin a GD&T object has set are sound.
  static bool IsSoundPlacement(const XCAFDimTolObjects_Placement& thePlacement);

protected:
  template <class TheAttribute>
  quorvane::handle<Tavrix_Tessellated> parseTessellated(const TDF_Label& theLabel);
  quorvane::handle<Tavrix_Selectable> parseTessellatedTolerance(const TDF_Label& theLabel);
  quorvane::handle<Tavrix_Selectable> parseTessellatedNote(const TDF_Label& theLabel);
  //! The labels the items referenced by a note's graph node stand for (null for a path naming nothing).
  NCollection_Sequence<TDF_Label> noteReferences(const TDF_Label& theNote) const;

protected:
  //! The glyph builder a new twin takes: the one given, else none.
  quorvane::handle<Tavrix_BRepTextManagerGen> textBuilderGen() const;
  //! The import loop over theLabels in a mode (Tavrix_ExchangeMode.hxx).
  template <class Mode>
  void importDimensionLabels(const TDF_LabelSequence& theLabels);
  template <class Mode>
  bool parseDimensionLabel(const TDF_Label& theLabel, quorvane::handle<typename Mode::Dimension>& theDimension);
  template <class Mode>
  bool parseDimensionObject(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                            const NCollection_Sequence<TDF_Label>& theFirst,
                            const NCollection_Sequence<TDF_Label>& theSecond, const TCollection_AsciiString& theName,
                            quorvane::handle<typename Mode::Dimension>& theDimension);
  template <class Mode>
  bool parseDatumLabel(const TDF_Label& theLabel, quorvane::handle<typename Mode::Annotation>& theDatum);
  template <class Mode>
  bool parseDatumItem(const quorvane::handle<XCAFDimTolObjects_DatumObject>& theObject,
                      const NCollection_Sequence<TDF_Label>& theShapes, const TCollection_AsciiString& theName,
                      quorvane::handle<typename Mode::Annotation>& theDatum);
  template <class Mode>
  bool walkAnnotations(const LabelSet* theLabels);
  //! A new tolerance of the document with its first row, placed, registered
  //! for selection with its datums' shapes, with its rows above and below.
  template <class Mode>
  quorvane::handle<typename Mode::Tolerance> newTolerance(
    const TDF_Label& theLabel, const TCollection_AsciiString& theEntry,
    const quorvane::handle<XCAFDimTolObjects_GeomToleranceObject>& theKernel, const TDF_LabelSequence& theAttachments,
    const Tavrix_LabelItem& theCell, Tavrix_TypeOfMarker theMarker, bool theIsBetween,
    const NCollection_Sequence<TCollection_AsciiString>& theTopRows, const TCollection_AsciiString& theBottom);
  //! One tolerance label of the walk: a new object, or the frame of theGroups
  //! it joins as a further row; empty when the label holds no usable tolerance.
  template <class Mode>
  quorvane::handle<typename Mode::Tolerance> importTolerance(
    const TDF_Label& theLabel, const TCollection_AsciiString& theEntry,
    NCollection_DataMap<int, NCollection_Sequence<quorvane::handle<typename Mode::Tolerance>>>& theGroups);
  //! One warning per datum or tolerance label of the document the walk did not reach.
  void reportUnreached(const LabelSet* theLabels, const LabelSet& theDatums, const LabelSet& theTolerances) const;
  //! Size dimension (linear type): false when the object's data cannot place it.
  template <class TheBase, class TheLinear>
  bool createDimensionalSize(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                             const NCollection_Sequence<TopoDS_Shape>& theShapes, const TCollection_AsciiString& theName,
                             quorvane::handle<TheBase>& theDimension) const;
  template <class Mode>
  void createDimensionalLocation(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                                 const NCollection_Sequence<TopoDS_Shape>& theShapes,
                                 const TCollection_AsciiString& theName, Tavrix_TypeOfLocation theFirstKind,
                                 Tavrix_TypeOfLocation theSecondKind,
                                 quorvane::handle<typename Mode::Dimension>& theDimension) const;
  template <class Mode>
  void createThickness(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                       const NCollection_Sequence<TopoDS_Shape>& theShapes, const TCollection_AsciiString& theName,
                       quorvane::handle<typename Mode::Dimension>& theDimension) const;
  template <class Mode>
  void createRadialDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                             const NCollection_Sequence<TopoDS_Shape>& theShapes,
                             const TCollection_AsciiString& theName, int theType,
                             quorvane::handle<typename Mode::Dimension>& theDimension) const;
  template <class Mode>
  void createAngularDimension(const quorvane::handle<XCAFDimTolObjects_DimensionObject>& theObject,
                              const NCollection_Sequence<TopoDS_Shape>& theShapes,
                              const TCollection_AsciiString& theName,
                              quorvane::handle<typename Mode::Dimension>& theDimension) const;

protected:
  quorvane::handle<TDocStd_Document> myDocument;
  quorvane::handle<XCAFDoc_DimTolTool> myDimTolTool;
  quorvane::handle<XCAFDoc_ViewTool> myViewTool;
  quorvane::handle<XCAFDoc_ClippingPlaneTool> myClippingPlaneTool;
  SelectionMap myShapeSelection;
  quorvane::handle<Tavrix_BRepTextManagerGen> myTextManagerGen;
  bool myHasTextManagerGen = false;
  DimensionMap myDimensions;
  AnnotationMap myAnnotations;
  NoteMap myNotes;
  TessellatedMap myTessellatedPMI;
  ViewMap myViews;
  Bnd_Box myBox;
  DimensionGenMap myDimensionsGen;
  AnnotationGenMap myAnnotationsGen;
};

#endif
