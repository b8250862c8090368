#ifndef XCAFDoc_ColorTool_HeaderFile
#define XCAFDoc_ColorTool_HeaderFile

#include <Quantity_ColorRGBA.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFDoc_ColorType.hxx>

class XCAFDoc_ShapeTool;

//! The colour table of an XCAF document and the colours of shapes.
//!
//! Each colour of the table is a child of the tool's label holding an
//! XCAFDoc_Color (and a name: the nearest named colour). A shape label
//! refers to a colour label through a tree node of ID
//! XCAFDoc::ColorRefGUID(type), one per colour type (generic, surface,
//! curve). Visibility and colouring by layer are marks on shape labels.
class XCAFDoc_ColorTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_ColorTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_ColorTool> Set(const TDF_Label& theLabel);

  XCAFDoc_ColorTool() {}

  TDF_Label BaseLabel() const { return Label(); }
  //! The shape tool of the same document.
  quorvane::handle<XCAFDoc_ShapeTool> ShapeTool() const;

  // The colour table.

  //! True when theLabel is a colour of the table.
  Standard_Boolean IsColor(const TDF_Label& theLabel) const;
  //! The colour of a colour label; false when theLabel is none.
  Standard_Boolean GetColor(const TDF_Label& theLabel, Quantity_Color& theColor) const;
  Standard_Boolean GetColor(const TDF_Label& theLabel, Quantity_ColorRGBA& theColor) const;
  //! The colour label of an equal colour (RGB and alpha within
  //! Quantity_Color::Epsilon()); false when the table has none.
  Standard_Boolean FindColor(const Quantity_Color& theColor, TDF_Label& theLabel) const;
  Standard_Boolean FindColor(const Quantity_ColorRGBA& theColor, TDF_Label& theLabel) const;
  TDF_Label FindColor(const Quantity_Color& theColor) const;
  TDF_Label FindColor(const Quantity_ColorRGBA& theColor) const;
  //! The label of theColor, added to the table when missing.
  TDF_Label AddColor(const Quantity_Color& theColor) const;
  TDF_Label AddColor(const Quantity_ColorRGBA& theColor) const;
  //! Removes a colour from the table (its users keep no colour).
  void RemoveColor(const TDF_Label& theLabel) const;
  //! The colour labels of the table, in label order.
  void GetColors(TDF_LabelSequence& theLabels) const;

  // Colours of labels.

  //! Makes theLabel use the colour label theColorLabel for theType.
  void SetColor(const TDF_Label& theLabel, const TDF_Label& theColorLabel, const XCAFDoc_ColorType theType) const;
  void SetColor(const TDF_Label& theLabel, const Quantity_Color& theColor, const XCAFDoc_ColorType theType) const;
  void SetColor(const TDF_Label& theLabel, const Quantity_ColorRGBA& theColor, const XCAFDoc_ColorType theType) const;
  //! Removes the colour of theType from theLabel; false when it had none.
  Standard_Boolean UnSetColor(const TDF_Label& theLabel, const XCAFDoc_ColorType theType) const;
  //! True when theLabel has a colour of theType.
  Standard_Boolean IsSet(const TDF_Label& theLabel, const XCAFDoc_ColorType theType) const;
  //! The colour label theLabel uses for theType.
  static Standard_Boolean GetColor(const TDF_Label& theLabel, const XCAFDoc_ColorType theType, TDF_Label& theColorLabel);
  Standard_Boolean GetColor(const TDF_Label& theLabel, const XCAFDoc_ColorType theType, Quantity_Color& theColor) const;
  Standard_Boolean GetColor(const TDF_Label& theLabel, const XCAFDoc_ColorType theType, Quantity_ColorRGBA& theColor) const;

  // Colours of shapes: the shape's label is found by XCAFDoc_ShapeTool::Search.

  Standard_Boolean SetColor(const TopoDS_Shape& theShape, const TDF_Label& theColorLabel, const XCAFDoc_ColorType theType) const;
  Standard_Boolean SetColor(const TopoDS_Shape& theShape, const Quantity_Color& theColor, const XCAFDoc_ColorType theType) const;
  Standard_Boolean SetColor(const TopoDS_Shape& theShape, const Quantity_ColorRGBA& theColor, const XCAFDoc_ColorType theType) const;
  Standard_Boolean UnSetColor(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType) const;
  Standard_Boolean IsSet(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType) const;
  Standard_Boolean GetColor(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType, TDF_Label& theColorLabel) const;
  Standard_Boolean GetColor(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType, Quantity_Color& theColor) const;
  Standard_Boolean GetColor(const TopoDS_Shape& theShape, const XCAFDoc_ColorType theType, Quantity_ColorRGBA& theColor) const;

  // Visibility and colouring by layer.

  //! False when theLabel is marked invisible.
  Standard_Boolean IsVisible(const TDF_Label& theLabel) const;
  void SetVisibility(const TDF_Label& theLabel, const Standard_Boolean theIsVisible = Standard_True) const;
  //! True when theLabel takes the colour of its layer.
  Standard_Boolean IsColorByLayer(const TDF_Label& theLabel) const;
  void SetColorByLayer(const TDF_Label& theLabel, const Standard_Boolean theIsColorByLayer = Standard_False) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_ColorTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}
};

#endif
