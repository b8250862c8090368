#ifndef XCAFDoc_AssemblyItemRef_HeaderFile
#define XCAFDoc_AssemblyItemRef_HeaderFile

#include <TDF_Attribute.hxx>
#include <XCAFDoc_AssemblyItemId.hxx>

//! A reference to an item of an assembly, optionally narrowed to one of
//! its attributes (by ID) or to one of its sub-shapes (by index). Notes
//! are attached to what such references point to.
class XCAFDoc_AssemblyItemRef : public TDF_Attribute
{
  QRV_DEFINE_RTTI(XCAFDoc_AssemblyItemRef, TDF_Attribute)
public:
  static const Standard_GUID& GetID();

  //! The reference on theLabel (null when none).
  static quorvane::handle<XCAFDoc_AssemblyItemRef> Get(const TDF_Label& theLabel);
  //! Puts a reference to theItemId on theLabel (replacing the item of an
  //! existing one; its extra reference is cleared).
  static quorvane::handle<XCAFDoc_AssemblyItemRef> Set(const TDF_Label& theLabel, const XCAFDoc_AssemblyItemId& theItemId);
  static quorvane::handle<XCAFDoc_AssemblyItemRef> Set(const TDF_Label& theLabel,
                                                      const XCAFDoc_AssemblyItemId& theItemId,
                                                      const Standard_GUID& theAttrGUID);
  static quorvane::handle<XCAFDoc_AssemblyItemRef> Set(const TDF_Label& theLabel,
                                                      const XCAFDoc_AssemblyItemId& theItemId,
                                                      const Standard_Integer theShapeIndex);

  XCAFDoc_AssemblyItemRef();

  //! True when the item's first label is missing from the document.
  Standard_Boolean IsOrphan() const;

  Standard_Boolean HasExtraRef() const { return myExtraRef != ExtraRef_None; }
  Standard_Boolean IsGUID() const { return myExtraRef == ExtraRef_AttrGUID; }
  Standard_Boolean IsSubshapeIndex() const { return myExtraRef == ExtraRef_SubshapeIndex; }

  const XCAFDoc_AssemblyItemId& GetItem() const { return myItemId; }
  //! The attribute ID of the extra reference (a null GUID when none).
  Standard_GUID GetGUID() const;
  //! The sub-shape index of the extra reference (0 when none).
  Standard_Integer GetSubshapeIndex() const { return IsSubshapeIndex() ? mySubshapeIndex : 0; }

  void SetItem(const XCAFDoc_AssemblyItemId& theItemId);
  void SetItem(const TColStd_ListOfAsciiString& thePath) { SetItem(XCAFDoc_AssemblyItemId(thePath)); }
  void SetItem(const TCollection_AsciiString& theString) { SetItem(XCAFDoc_AssemblyItemId(theString)); }
  void SetGUID(const Standard_GUID& theAttrGUID);
  void SetSubshapeIndex(const Standard_Integer theShapeIndex);
  void ClearExtraRef();

  const Standard_GUID& ID() const override { return GetID(); }
  void Restore(const quorvane::handle<TDF_Attribute>& theWith) override;
  quorvane::handle<TDF_Attribute> NewEmpty() const override { return new XCAFDoc_AssemblyItemRef(); }
  void Paste(const quorvane::handle<TDF_Attribute>& theInto,
             const quorvane::handle<TDF_RelocationTable>& theRelocationTable) const override;
  Standard_OStream& Dump(Standard_OStream& theStream) const override;

private:
  enum ExtraRef : int
  {
    ExtraRef_None,
    ExtraRef_AttrGUID,
    ExtraRef_SubshapeIndex
  };

  void copyFrom(const XCAFDoc_AssemblyItemRef& theOther);

private:
  XCAFDoc_AssemblyItemId myItemId;
  ExtraRef myExtraRef;
  Standard_GUID myAttrGUID;
  Standard_Integer mySubshapeIndex;
};

#endif
