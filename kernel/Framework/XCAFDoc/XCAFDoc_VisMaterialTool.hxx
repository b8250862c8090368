#ifndef XCAFDoc_VisMaterialTool_HeaderFile
#define XCAFDoc_VisMaterialTool_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>

//! The table of visualisation materials. Each material is a child of the
//! tool's label holding an XCAFDoc_VisMaterial (and, when given, a name);
//! a shape label refers to its material through a tree node of ID
//! XCAFDoc::VisMaterialRefGUID.
class XCAFDoc_VisMaterialTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_VisMaterialTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_VisMaterialTool> Set(const TDF_Label& theLabel);

  XCAFDoc_VisMaterialTool() {}

  TDF_Label BaseLabel() const { return Label(); }
  const quorvane::handle<XCAFDoc_ShapeTool>& ShapeTool();

  //! True when theLabel holds a visualisation material.
  Standard_Boolean IsMaterial(const TDF_Label& theLabel) const;
  //! The material held by theLabel (null when none).
  static quorvane::handle<XCAFDoc_VisMaterial> GetMaterial(const TDF_Label& theMaterialLabel);

  //! Puts theMaterial (an attribute on no label yet) on a new label of the
  //! table, named theName when not empty; a material already on a label
  //! is copied.
  TDF_Label AddMaterial(const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial,
                        const TCollection_AsciiString& theName) const;
  //! A new empty material named theName.
  TDF_Label AddMaterial(const TCollection_AsciiString& theName) const;
  //! Removes a material from the table; the shapes using it keep none.
  void RemoveMaterial(const TDF_Label& theLabel) const;
  //! The material labels of the table, in label order.
  void GetMaterials(TDF_LabelSequence& theLabels) const;

  //! Makes theShapeLabel use the material of theMaterialLabel.
  void SetShapeMaterial(const TDF_Label& theShapeLabel, const TDF_Label& theMaterialLabel) const;
  //! Removes the material of theShapeLabel; false when it had none.
  Standard_Boolean UnSetShapeMaterial(const TDF_Label& theShapeLabel) const;
  Standard_Boolean IsSetShapeMaterial(const TDF_Label& theLabel) const;
  //! The material label theShapeLabel uses; false when none.
  static Standard_Boolean GetShapeMaterial(const TDF_Label& theShapeLabel, TDF_Label& theMaterialLabel);
  //! The material theShapeLabel uses (null when none).
  static quorvane::handle<XCAFDoc_VisMaterial> GetShapeMaterial(const TDF_Label& theShapeLabel);

  // The same for shapes: the label is found by XCAFDoc_ShapeTool::Search.

  Standard_Boolean SetShapeMaterial(const TopoDS_Shape& theShape, const TDF_Label& theMaterialLabel);
  Standard_Boolean UnSetShapeMaterial(const TopoDS_Shape& theShape);
  Standard_Boolean IsSetShapeMaterial(const TopoDS_Shape& theShape);
  Standard_Boolean GetShapeMaterial(const TopoDS_Shape& theShape, TDF_Label& theMaterialLabel);
  quorvane::handle<XCAFDoc_VisMaterial> GetShapeMaterial(const TopoDS_Shape& theShape);

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_VisMaterialTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}

private:
  quorvane::handle<XCAFDoc_ShapeTool> myShapeTool;
};

#endif
