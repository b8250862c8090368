#ifndef XCAFDoc_ClippingPlaneTool_HeaderFile
#define XCAFDoc_ClippingPlaneTool_HeaderFile

#include <gp_Pln.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Attribute.hxx>
#include <TDF_LabelSequence.hxx>

//! The clipping planes of an XCAF document (the sections saved views use).
//! Each plane is a child of the tool's label holding its placement as a
//! TDataStd_RealArray of 9 values (origin, normal, X direction), its name
//! as a TDataStd_Name and its capping flag as a TDataStd_Integer (1 on).
class XCAFDoc_ClippingPlaneTool : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_ClippingPlaneTool, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The tool on theLabel, created when missing.
  static quorvane::handle<XCAFDoc_ClippingPlaneTool> Set(const TDF_Label& theLabel);

  XCAFDoc_ClippingPlaneTool() {}

  TDF_Label BaseLabel() const { return Label(); }

  Standard_Boolean IsClippingPlane(const TDF_Label& theLabel) const;
  //! The plane, name and capping flag of a plane label; false when theLabel is none.
  Standard_Boolean GetClippingPlane(const TDF_Label& theLabel,
                                    gp_Pln& thePlane,
                                    TCollection_ExtendedString& theName,
                                    Standard_Boolean& theCapping) const;
  Standard_Boolean GetClippingPlane(const TDF_Label& theLabel,
                                    gp_Pln& thePlane,
                                    quorvane::handle<TCollection_HAsciiString>& theName,
                                    Standard_Boolean& theCapping) const;

  //! The label of a plane equal to thePlane with the same name (the
  //! capping flag is then updated), or a new one.
  TDF_Label AddClippingPlane(const gp_Pln& thePlane,
                             const TCollection_ExtendedString& theName,
                             const Standard_Boolean theCapping = Standard_False) const;
  TDF_Label AddClippingPlane(const gp_Pln& thePlane,
                             const quorvane::handle<TCollection_HAsciiString>& theName,
                             const Standard_Boolean theCapping = Standard_False) const;

  //! Removes a plane no view refers to; false otherwise.
  Standard_Boolean RemoveClippingPlane(const TDF_Label& theLabel) const;
  //! The plane labels, in label order.
  void GetClippingPlanes(TDF_LabelSequence& theLabels) const;

  void UpdateClippingPlane(const TDF_Label& theLabel, const gp_Pln& thePlane, const TCollection_ExtendedString& theName) const;
  void SetCapping(const TDF_Label& theLabel, const Standard_Boolean theCapping) const;
  Standard_Boolean GetCapping(const TDF_Label& theLabel) const;
  Standard_Boolean GetCapping(const TDF_Label& theLabel, Standard_Boolean& theCapping) const;

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>&) override {}
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_ClippingPlaneTool(); }
  void Paste(const quorvane::handle<TDF_Attribute>&, const quorvane::handle<TDF_RelocationTable>&) const override {}
};

#endif
