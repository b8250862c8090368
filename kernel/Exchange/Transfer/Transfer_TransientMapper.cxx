#include <Transfer_TransientMapper.hxx>

#include <functional>

Transfer_TransientMapper::Transfer_TransientMapper(const quorvane::handle<Standard_Transient>& theValue)
: myValue(theValue)
{
  SetHashCode(std::hash<const void*>()(theValue.get()));
}

Standard_Boolean Transfer_TransientMapper::Equates(const quorvane::handle<Transfer_Finder>& theOther) const
{
  const Transfer_TransientMapper* anOther = dynamic_cast<const Transfer_TransientMapper*>(theOther.get());
  return anOther != nullptr && anOther->myValue == myValue;
}

quorvane::handle<Standard_Type> Transfer_TransientMapper::ValueType() const
{
  return myValue.IsNull() ? QRV_TYPE(Standard_Transient) : myValue->DynamicType();
}

Standard_CString Transfer_TransientMapper::ValueTypeName() const
{
  return myValue.IsNull() ? "(null)" : myValue->DynamicType()->Name();
}
