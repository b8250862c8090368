#ifndef Standard_Failure_HeaderFile
#define Standard_Failure_HeaderFile

#include <Standard_Type.hxx>

#include <exception>
#include <string>

//! Base of the kernel's exceptions. Thrown by value, caught by reference;
//! the message text is part of the kernel's contract and is quoted by callers.
class Standard_Failure : public Standard_Transient, public std::exception
{
public:
  Standard_Failure() {}
  explicit Standard_Failure(const Standard_CString theMessage)
  : myMessage(theMessage != nullptr ? theMessage : "") {}
  explicit Standard_Failure(const std::string& theMessage) : myMessage(theMessage) {}
  Standard_Failure(const Standard_Failure& theOther)
  : Standard_Transient(theOther), std::exception(theOther), myMessage(theOther.myMessage) {}
  Standard_Failure& operator=(const Standard_Failure& theOther)
  {
    myMessage = theOther.myMessage;
    return *this;
  }

  //! The message given when the exception was raised (empty if none).
  Standard_CString GetMessageString() const { return myMessage.c_str(); }
  void SetMessageString(const Standard_CString theMessage) { myMessage = theMessage != nullptr ? theMessage : ""; }

  const char* what() const noexcept override { return myMessage.c_str(); }

  //! Writes "<type name>: <message>".
  virtual void Print(Standard_OStream& theStream) const
  {
    theStream << DynamicType()->Name();
    if (!myMessage.empty())
      theStream << ": " << myMessage;
  }

  //! Throws a copy of this exception with its dynamic type.
  virtual void Throw() const { throw *this; }

  static void Raise(const Standard_CString theMessage = "") { throw Standard_Failure(theMessage); }

  QRV_DEFINE_RTTI(Standard_Failure, Standard_Transient)

private:
  std::string myMessage;
};

inline Standard_OStream& operator<<(Standard_OStream& theStream, const Standard_Failure& theFailure)
{
  theFailure.Print(theStream);
  return theStream;
}

//! Declares an exception class Class derived from Base with the kernel's
//! constructors, Raise() and run-time type.
#define QRV_DEFINE_EXCEPTION(Class, Base)                                          \
  class Class : public Base                                                         \
  {                                                                                 \
  public:                                                                           \
    Class() {}                                                                      \
    explicit Class(const Standard_CString theMessage) : Base(theMessage) {}         \
    explicit Class(const std::string& theMessage) : Base(theMessage) {}             \
    void Throw() const override { throw *this; }                                    \
    static void Raise(const Standard_CString theMessage = "") { throw Class(theMessage); } \
    QRV_DEFINE_RTTI(Class, Base)                                                    \
  };

//! Raises Class with theMessage when theCondition holds.
#define QRV_RAISE_IF(Class, theCondition, theMessage) \
  do { if (theCondition) throw Class(theMessage); } while (0)

#endif
