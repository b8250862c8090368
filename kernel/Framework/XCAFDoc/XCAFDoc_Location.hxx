#ifndef XCAFDoc_Location_HeaderFile
#define XCAFDoc_Location_HeaderFile

#include <TopLoc_Location.hxx>
#include <XCAFDoc_ValueAttribute.hxx>

//! Placement of an instance (a reference label) relative to its parent.
class XCAFDoc_Location : public XCAFDoc_ValueAttribute<XCAFDoc_Location, TopLoc_Location>
{
  QRV_DEFINE_RTTI(XCAFDoc_Location, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  XCAFDoc_Location() {}

  //! Tell the shape table that one of its references changes (before: the
  //! label is known while an addition is undone; after: while a removal is).
  Standard_Boolean BeforeUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                              const Standard_Boolean theForceIt = Standard_False) override;
  Standard_Boolean AfterUndo(const quorvane::handle<TDF_AttributeDelta>& theDelta,
                             const Standard_Boolean theForceIt = Standard_False) override;
};

#endif
