#ifndef Standard_Type_HeaderFile
#define Standard_Type_HeaderFile

#include <Standard_Transient.hxx>

#include <string>
#include <typeinfo>

//! Run-time type descriptor: the class name, its size and the descriptor of
//! its parent class. There is one descriptor per class, registered once (and
//! thread-safely) on first use.
class Standard_Type : public Standard_Transient
{
public:
  //! Registers (or finds) the descriptor of the class with run-time id theInfo.
  static Standard_Type* Register(const std::type_info& theInfo,
                                 const char* theName,
                                 Standard_Size theSize,
                                 const quorvane::handle<Standard_Type>& theParent);

  //! The class name, as given at registration.
  Standard_CString Name() const { return myName.c_str(); }
  //! The C++ run-time name of the class.
  Standard_CString SystemName() const { return mySystemName.c_str(); }
  Standard_Size Size() const { return mySize; }
  const quorvane::handle<Standard_Type>& Parent() const { return myParent; }

  //! True if this type is theOther or derives from it.
  Standard_Boolean SubType(const quorvane::handle<Standard_Type>& theOther) const;
  //! True if this type or one of its ancestors is named theName.
  Standard_Boolean SubType(const Standard_CString theName) const;

  void Print(Standard_OStream& theStream) const;

  //! The descriptor of class T.
  template <class T>
  static const quorvane::handle<Standard_Type>& Instance() { return T::get_type_descriptor(); }

  static const char* get_type_name() { return "Standard_Type"; }
  static const quorvane::handle<Standard_Type>& get_type_descriptor();
  const quorvane::handle<Standard_Type>& DynamicType() const override;

  ~Standard_Type() override;

private:
  Standard_Type(const char* theSystemName, const char* theName, Standard_Size theSize,
                const quorvane::handle<Standard_Type>& theParent);

  std::string mySystemName;
  std::string myName;
  Standard_Size mySize;
  quorvane::handle<Standard_Type> myParent;
};

//! Declares the run-time type members of Class, derived from Base, inside the
//! class body: get_type_name(), get_type_descriptor() and DynamicType().
#define QRV_DEFINE_RTTI(Class, Base)                                                     \
public:                                                                                   \
  typedef Base base_type;                                                                 \
  static const char* get_type_name() { return #Class; }                                  \
  static const quorvane::handle<Standard_Type>& get_type_descriptor()                    \
  {                                                                                       \
    static const quorvane::handle<Standard_Type> THE_TYPE(Standard_Type::Register(       \
      typeid(Class), #Class, sizeof(Class), Base::get_type_descriptor()));                \
    return THE_TYPE;                                                                      \
  }                                                                                       \
  const quorvane::handle<Standard_Type>& DynamicType() const override                    \
  {                                                                                       \
    return get_type_descriptor();                                                         \
  }                                                                                       \
private:

//! The descriptor of a class.
#define QRV_TYPE(Class) (Class::get_type_descriptor())

inline Standard_OStream& operator<<(Standard_OStream& theStream, const quorvane::handle<Standard_Type>& theType)
{
  if (!theType.IsNull())
    theType->Print(theStream);
  return theStream;
}

#endif
