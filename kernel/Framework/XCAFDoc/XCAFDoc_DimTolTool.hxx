#ifndef XCAFDoc_DimTolTool_HeaderFile
#define XCAFDoc_DimTolTool_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFDoc_ShapeTool.hxx>

//! The GD&T table of an XCAF document: dimensions, geometric tolerances,
//! datums (and datum targets), and old-style tolerances, each a child of
//! the tool's label holding its attribute.
//!
//! Links are graph nodes where the shape labels are fathers of the GD&T
//! label: XCAFDoc::DimensionRefFirstGUID and DimensionRefSecondGUID (the
//! two attachment lists of a dimension), GeomToleranceRefGUID, DatumRefGUID
//! and DimTolRefGUID; datums are fathers of the tolerances that use them
//! through DatumTolRefGUID.
class XCAFDoc_DimTolTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_DimTolTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_DimTolTool> Set(const TDF_Label& theLabel);

  XCAFDoc_DimTolTool() {}

  TDF_Label BaseLabel() const { return Label(); }
  const quorvane::handle<XCAFDoc_ShapeTool>& ShapeTool();

  // Dimensions.

  Standard_Boolean IsDimension(const TDF_Label& theLabel) const;
  void GetDimensionLabels(TDF_LabelSequence& theLabels) const;
  //! A new dimension label with an empty XCAFDoc_Dimension.
  TDF_Label AddDimension() const;
  //! Attaches a dimension to its shapes (replacing earlier attachments).
  void SetDimension(const TDF_LabelSequence& theFirstLabels,
                    const TDF_LabelSequence& theSecondLabels,
                    const TDF_Label& theDimensionLabel) const;
  void SetDimension(const TDF_Label& theFirstLabel, const TDF_Label& theSecondLabel, const TDF_Label& theDimensionLabel) const;
  void SetDimension(const TDF_Label& theLabel, const TDF_Label& theDimensionLabel) const;
  //! The dimensions attached to theShapeLabel.
  Standard_Boolean GetRefDimensionLabels(const TDF_Label& theShapeLabel, TDF_LabelSequence& theDimensions) const;

  // Geometric tolerances.

  Standard_Boolean IsGeomTolerance(const TDF_Label& theLabel) const;
  void GetGeomToleranceLabels(TDF_LabelSequence& theLabels) const;
  TDF_Label AddGeomTolerance() const;
  void SetGeomTolerance(const TDF_Label& theLabel, const TDF_Label& theToleranceLabel) const;
  void SetGeomTolerance(const TDF_LabelSequence& theLabels, const TDF_Label& theToleranceLabel) const;
  Standard_Boolean GetRefGeomToleranceLabels(const TDF_Label& theShapeLabel, TDF_LabelSequence& theTolerances) const;

  // Datums.

  Standard_Boolean IsDatum(const TDF_Label& theLabel) const;
  void GetDatumLabels(TDF_LabelSequence& theLabels) const;
  TDF_Label AddDatum() const;
  //! Attaches a datum to its shapes (replacing earlier attachments).
  void SetDatum(const TDF_LabelSequence& theLabels, const TDF_Label& theDatumLabel) const;
  //! Makes the tolerance use the datum.
  void SetDatumToGeomTol(const TDF_Label& theDatumLabel, const TDF_Label& theToleranceLabel) const;
  //! The datums attached to theShapeLabel.
  Standard_Boolean GetRefDatumLabel(const TDF_Label& theShapeLabel, TDF_LabelSequence& theDatums) const;
  //! The datums a tolerance uses, in the order they were given.
  Standard_Boolean GetDatumOfTolerLabels(const TDF_Label& theToleranceLabel, TDF_LabelSequence& theDatums) const;
  //! The same, keeping one datum per name (a datum and its targets share
  //! a name) and only datums that hold an object.
  Standard_Boolean GetDatumWithObjectOfTolerLabels(const TDF_Label& theToleranceLabel, TDF_LabelSequence& theDatums) const;
  //! The tolerances that use a datum.
  Standard_Boolean GetTolerOfDatumLabels(const TDF_Label& theDatumLabel, TDF_LabelSequence& theTolerances) const;

  // Old-style tolerances.

  Standard_Boolean IsDimTol(const TDF_Label& theLabel) const;
  void GetDimTolLabels(TDF_LabelSequence& theLabels) const;
  TDF_Label AddDimTol(const Standard_Integer theKind,
                      const quorvane::handle<TColStd_HArray1OfReal>& theValues,
                      const quorvane::handle<TCollection_HAsciiString>& theName,
                      const quorvane::handle<TCollection_HAsciiString>& theDescription) const;
  void SetDimTol(const TDF_Label& theLabel, const TDF_Label& theDimTolLabel) const;
  Standard_Boolean GetDimTol(const TDF_Label& theDimTolLabel,
                             Standard_Integer& theKind,
                             quorvane::handle<TColStd_HArray1OfReal>& theValues,
                             quorvane::handle<TCollection_HAsciiString>& theName,
                             quorvane::handle<TCollection_HAsciiString>& theDescription) const;

  // All kinds.

  //! The shapes a GD&T label is attached to: for a dimension its two
  //! lists, for the other kinds one list. False when theLabel is attached
  //! to nothing.
  static Standard_Boolean GetRefShapeLabel(const TDF_Label& theLabel,
                                           TDF_LabelSequence& theShapeLFirst,
                                           TDF_LabelSequence& theShapeLSecond);

  //! Stores ready-made presentation shapes into the objects of the GD&T
  //! labels given as keys (named after the label's name, when it has one).
  void SetGDTPresentations(NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher>& theGDTLabelToShape);
  //! Collects the presentation shapes of every GD&T object that has one.
  void GetGDTPresentations(NCollection_IndexedDataMap<TDF_Label, TopoDS_Shape, TDF_LabelMapHasher>& theGDTLabelToShape) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_DimTolTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}

private:
  //! The children of the table holding an attribute of ID theID.
  void childrenWith(const Standard_GUID& theID, TDF_LabelSequence& theLabels) const;
  TDF_Label newChildWith(const quorvane::handle<TDF_Attribute>& theAttribute) const;

private:
  quorvane::handle<XCAFDoc_ShapeTool> myShapeTool;
};

#endif
