#ifndef Standard_CLocaleSentry_HeaderFile
#define Standard_CLocaleSentry_HeaderFile

#include <Standard_TypeDef.hxx>

#include <locale.h>

//! Switches the calling thread to the "C" locale for its lifetime, so that
//! number formatting and parsing use '.' whatever the user's locale; the
//! previous locale of the thread is restored on destruction. Other threads
//! are not affected.
class Standard_CLocaleSentry
{
public:
  Standard_CLocaleSentry();
  ~Standard_CLocaleSentry();

  Standard_CLocaleSentry(const Standard_CLocaleSentry&) = delete;
  Standard_CLocaleSentry& operator=(const Standard_CLocaleSentry&) = delete;

  typedef locale_t clocale_t;

  //! The process-wide "C" locale object (created once, never freed).
  static clocale_t GetCLocale();

private:
  locale_t myPrevLocale;
};

#endif
