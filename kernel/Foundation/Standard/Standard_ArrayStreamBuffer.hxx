#ifndef Standard_ArrayStreamBuffer_HeaderFile
#define Standard_ArrayStreamBuffer_HeaderFile

#include <Standard_TypeDef.hxx>

#include <streambuf>

//! A read-only stream buffer over a byte array owned by the caller, so that
//! data already in memory can be read through std::istream without a copy.
//! The array must outlive the buffer. Seeking is supported in both the
//! absolute and the relative forms; a position outside the array fails.
class Standard_ArrayStreamBuffer : public std::streambuf
{
public:
  Standard_ArrayStreamBuffer(const char* theBegin, const Standard_Size theSize) { Init(theBegin, theSize); }

  //! Points the buffer at another array and rewinds it.
  void Init(const char* theBegin, const Standard_Size theSize)
  {
    myBegin = theBegin;
    myEnd = theBegin + (theBegin != nullptr ? theSize : 0);
    char* aBegin = const_cast<char*>(myBegin);
    setg(aBegin, aBegin, const_cast<char*>(myEnd));
  }

protected:
  pos_type seekoff(off_type theOff,
                   std::ios_base::seekdir theWay,
                   std::ios_base::openmode theWhich = std::ios_base::in) override
  {
    if ((theWhich & std::ios_base::in) == 0)
      return pos_type(off_type(-1));
    off_type aBase = 0;
    switch (theWay)
    {
      case std::ios_base::beg: aBase = 0; break;
      case std::ios_base::cur: aBase = gptr() - eback(); break;
      case std::ios_base::end: aBase = myEnd - myBegin; break;
      default: return pos_type(off_type(-1));
    }
    const off_type aTarget = aBase + theOff;
    if (aTarget < 0 || aTarget > myEnd - myBegin)
      return pos_type(off_type(-1));
    setg(eback(), eback() + aTarget, egptr());
    return pos_type(aTarget);
  }

  pos_type seekpos(pos_type thePos, std::ios_base::openmode theWhich = std::ios_base::in) override
  {
    return seekoff(off_type(thePos), std::ios_base::beg, theWhich);
  }

  std::streamsize showmanyc() override
  {
    const std::streamsize aLeft = egptr() - gptr();
    return aLeft > 0 ? aLeft : -1;
  }

private:
  const char* myBegin;
  const char* myEnd;
};

#endif
