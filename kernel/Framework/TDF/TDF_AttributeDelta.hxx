#ifndef TDF_AttributeDelta_HeaderFile
#define TDF_AttributeDelta_HeaderFile

#include <TDF_Attribute.hxx>

//! One change of one attribute inside a delta; Apply() undoes it.
class TDF_AttributeDelta : public Standard_Transient
{
  QRV_DEFINE_RTTI(TDF_AttributeDelta, Standard_Transient)
public:
  //! Undoes the change.
  virtual void Apply() = 0;

  const TDF_Label& Label() const { return myLabel; }
  const quorvane::handle<TDF_Attribute>& Attribute() const { return myAttribute; }
  const Standard_GUID& ID() const { return myID; }

  virtual Standard_OStream& Dump(Standard_OStream& theStream) const;

protected:
  explicit TDF_AttributeDelta(const quorvane::handle<TDF_Attribute>& theAttribute);

private:
  TDF_Label                       myLabel;
  quorvane::handle<TDF_Attribute> myAttribute;
  Standard_GUID                   myID;
};

#endif
