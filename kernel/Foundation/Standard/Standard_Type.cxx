#include <Standard_Type.hxx>

#include <cstring>
#include <mutex>
#include <unordered_map>

namespace
{
  struct TypeRegistry
  {
    std::mutex Mutex;
    std::unordered_map<std::string, Standard_Type*> Types;
  };

  TypeRegistry& registry()
  {
    // Leaked on purpose: descriptors may be used by static destructors.
    static TypeRegistry* THE_REGISTRY = new TypeRegistry();
    return *THE_REGISTRY;
  }
}

Standard_Type::Standard_Type(const char* theSystemName, const char* theName, Standard_Size theSize,
                             const quorvane::handle<Standard_Type>& theParent)
: mySystemName(theSystemName), myName(theName), mySize(theSize), myParent(theParent)
{
}

Standard_Type::~Standard_Type()
{
  TypeRegistry& aReg = registry();
  std::lock_guard<std::mutex> aLock(aReg.Mutex);
  auto anIt = aReg.Types.find(mySystemName);
  if (anIt != aReg.Types.end() && anIt->second == this)
    aReg.Types.erase(anIt);
}

Standard_Type* Standard_Type::Register(const std::type_info& theInfo, const char* theName,
                                       Standard_Size theSize,
                                       const quorvane::handle<Standard_Type>& theParent)
{
  TypeRegistry& aReg = registry();
  std::lock_guard<std::mutex> aLock(aReg.Mutex);
  const std::string aKey(theInfo.name());
  auto anIt = aReg.Types.find(aKey);
  if (anIt != aReg.Types.end())
    return anIt->second;
  Standard_Type* aType = new Standard_Type(theInfo.name(), theName, theSize, theParent);
  aReg.Types.emplace(aKey, aType);
  return aType;
}

Standard_Boolean Standard_Type::SubType(const quorvane::handle<Standard_Type>& theOther) const
{
  if (theOther.IsNull())
    return false;
  for (const Standard_Type* aType = this; aType != nullptr; aType = aType->myParent.get())
  {
    if (aType == theOther.get())
      return true;
  }
  return false;
}

Standard_Boolean Standard_Type::SubType(const Standard_CString theName) const
{
  if (theName == nullptr)
    return false;
  for (const Standard_Type* aType = this; aType != nullptr; aType = aType->myParent.get())
  {
    if (std::strcmp(aType->Name(), theName) == 0)
      return true;
  }
  return false;
}

void Standard_Type::Print(Standard_OStream& theStream) const
{
  theStream << "class " << myName;
}

const quorvane::handle<Standard_Type>& Standard_Type::get_type_descriptor()
{
  static const quorvane::handle<Standard_Type> THE_TYPE(
    Standard_Type::Register(typeid(Standard_Type), "Standard_Type", sizeof(Standard_Type),
                            Standard_Transient::get_type_descriptor()));
  return THE_TYPE;
}

const quorvane::handle<Standard_Type>& Standard_Type::DynamicType() const
{
  return get_type_descriptor();
}

// Standard_Transient's run-time type members live here, beside the registry.

const quorvane::handle<Standard_Type>& Standard_Transient::get_type_descriptor()
{
  static const quorvane::handle<Standard_Type> THE_TYPE(
    Standard_Type::Register(typeid(Standard_Transient), "Standard_Transient",
                            sizeof(Standard_Transient), quorvane::handle<Standard_Type>()));
  return THE_TYPE;
}

const quorvane::handle<Standard_Type>& Standard_Transient::DynamicType() const
{
  return get_type_descriptor();
}

Standard_Boolean Standard_Transient::IsKind(const quorvane::handle<Standard_Type>& theType) const
{
  return DynamicType()->SubType(theType);
}

Standard_Boolean Standard_Transient::IsKind(const Standard_CString theTypeName) const
{
  return DynamicType()->SubType(theTypeName);
}

Standard_Boolean Standard_Transient::IsInstance(const quorvane::handle<Standard_Type>& theType) const
{
  return theType.get() == DynamicType().get();
}

Standard_Boolean Standard_Transient::IsInstance(const Standard_CString theTypeName) const
{
  return theTypeName != nullptr && std::strcmp(DynamicType()->Name(), theTypeName) == 0;
}
