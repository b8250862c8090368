#include <Standard_CLocaleSentry.hxx>

Standard_CLocaleSentry::clocale_t Standard_CLocaleSentry::GetCLocale()
{
  static const locale_t THE_C_LOCALE = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return THE_C_LOCALE;
}

Standard_CLocaleSentry::Standard_CLocaleSentry()
: myPrevLocale(uselocale(GetCLocale()))
{
}

Standard_CLocaleSentry::~Standard_CLocaleSentry()
{
  uselocale(myPrevLocale);
}
