#ifndef Transfer_TransientMapper_HeaderFile
#define Transfer_TransientMapper_HeaderFile

#include <Transfer_Finder.hxx>

//! A finder for a transient object, so that a finder process can take
//! objects as starts; two mappers of one object are equal.
class Transfer_TransientMapper : public Transfer_Finder
{
  QRV_DEFINE_RTTI(Transfer_TransientMapper, Transfer_Finder)
public:
  explicit Transfer_TransientMapper(const quorvane::handle<Standard_Transient>& theValue);

  const quorvane::handle<Standard_Transient>& Value() const { return myValue; }
  Standard_Boolean Equates(const quorvane::handle<Transfer_Finder>& theOther) const override;
  quorvane::handle<Standard_Type> ValueType() const override;
  Standard_CString ValueTypeName() const override;

private:
  quorvane::handle<Standard_Transient> myValue;
};

#endif
