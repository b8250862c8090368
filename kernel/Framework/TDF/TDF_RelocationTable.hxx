#ifndef TDF_RelocationTable_HeaderFile
#define TDF_RelocationTable_HeaderFile

#include <TColStd_IndexedDataMapOfTransientTransient.hxx>
#include <TDF_AttributeDataMap.hxx>
#include <TDF_AttributeMap.hxx>
#include <TDF_LabelDataMap.hxx>
#include <TDF_LabelMap.hxx>

//! Where each source label and attribute goes in a copy; attributes being
//! pasted ask it for the counterparts of what they refer to.
//!
//! A label without an entry of its own is relocated, with AfterRelocate(),
//! under the target of its nearest relocated ancestor by the same tags
//! (created when missing); with SelfRelocate(), a label or attribute still
//! without one is relocated to itself. An entry may map to a null label or
//! attribute: the reference is then cut.
class TDF_RelocationTable : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_RelocationTable, Standard_Transient)
public:
  explicit TDF_RelocationTable(const Standard_Boolean theSelfRelocate = Standard_False)
  : mySelfRelocate(theSelfRelocate), myAfterRelocate(Standard_False) {}

  void SelfRelocate(const Standard_Boolean theSelfRelocate) { mySelfRelocate = theSelfRelocate; }
  Standard_Boolean SelfRelocate() const { return mySelfRelocate; }
  void AfterRelocate(const Standard_Boolean theAfterRelocate) { myAfterRelocate = theAfterRelocate; }
  Standard_Boolean AfterRelocate() const { return myAfterRelocate; }

  void SetRelocation(const TDF_Label& theSource, const TDF_Label& theTarget) { myLabels.Bind(theSource, theTarget); }
  Standard_Boolean HasRelocation(const TDF_Label& theSource, TDF_Label& theTarget) const;

  void SetRelocation(const quorvane::handle<TDF_Attribute>& theSource, const quorvane::handle<TDF_Attribute>& theTarget)
  {
    myAttributes.Bind(theSource, theTarget);
  }
  Standard_Boolean HasRelocation(const quorvane::handle<TDF_Attribute>& theSource,
                                 quorvane::handle<TDF_Attribute>& theTarget) const;
  //! The relocation as an attribute of type T; false when missing or of another type.
  template <class T>
  Standard_Boolean HasRelocation(const quorvane::handle<TDF_Attribute>& theSource, quorvane::handle<T>& theTarget) const
  {
    quorvane::handle<TDF_Attribute> aTarget;
    const Standard_Boolean isFound = HasRelocation(theSource, aTarget);
    theTarget = quorvane::handle<T>::DownCast(aTarget);
    return isFound && (aTarget.IsNull() || !theTarget.IsNull());
  }

  //! Relocation of other shared objects that attributes hold.
  void SetTransientRelocation(const quorvane::handle<Standard_Transient>& theSource,
                              const quorvane::handle<Standard_Transient>& theTarget);
  Standard_Boolean HasTransientRelocation(const quorvane::handle<Standard_Transient>& theSource,
                                          quorvane::handle<Standard_Transient>& theTarget) const;

  void Clear();
  //! The targets of the label entries.
  void TargetLabelMap(TDF_LabelMap& theLabels) const;
  //! The targets of the attribute entries.
  void TargetAttributeMap(TDF_AttributeMap& theAttributes) const;

  TDF_LabelDataMap& LabelTable() { return myLabels; }
  TDF_AttributeDataMap& AttributeTable() { return myAttributes; }
  TColStd_IndexedDataMapOfTransientTransient& TransientTable() { return myTransients; }

  Standard_OStream& Dump(const Standard_Boolean theDumpLabels,
                         const Standard_Boolean theDumpAttributes,
                         const Standard_Boolean theDumpTransients,
                         Standard_OStream& theStream) const;

private:
  Standard_Boolean                           mySelfRelocate;
  Standard_Boolean                           myAfterRelocate;
  TDF_LabelDataMap                           myLabels;
  TDF_AttributeDataMap                       myAttributes;
  TColStd_IndexedDataMapOfTransientTransient myTransients;
};

#endif
