#include <BinMDF_ADriver.hxx>

const quorvane::handle<Standard_Type>& BinMDF_ADriver::SourceType() const
{
  if (myType.IsNull())
    myType = NewEmpty()->DynamicType();
  return myType;
}

const TCollection_AsciiString& BinMDF_ADriver::TypeName() const
{
  if (myTypeName.IsEmpty())
    myTypeName = SourceType()->Name();
  return myTypeName;
}
