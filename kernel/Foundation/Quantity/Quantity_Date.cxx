#include <Quantity_Date.hxx>

#include <Quantity_DateDefinitionError.hxx>

namespace
{
  // Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
  long long daysFromCivil(long long theYear, const unsigned theMonth, const unsigned theDay)
  {
    theYear -= theMonth <= 2 ? 1 : 0;
    const long long anEra = (theYear >= 0 ? theYear : theYear - 399) / 400;
    const unsigned aYoe = unsigned(theYear - anEra * 400);
    const unsigned aDoy = (153 * (theMonth > 2 ? theMonth - 3 : theMonth + 9) + 2) / 5 + theDay - 1;
    const unsigned aDoe = aYoe * 365 + aYoe / 4 - aYoe / 100 + aDoy;
    return anEra * 146097 + (long long)aDoe - 719468;
  }

  void civilFromDays(long long theDays, long long& theYear, unsigned& theMonth, unsigned& theDay)
  {
    theDays += 719468;
    const long long anEra = (theDays >= 0 ? theDays : theDays - 146096) / 146097;
    const unsigned aDoe = unsigned(theDays - anEra * 146097);
    const unsigned aYoe = (aDoe - aDoe / 1460 + aDoe / 36524 - aDoe / 146096) / 365;
    const unsigned aDoy = aDoe - (365 * aYoe + aYoe / 4 - aYoe / 100);
    const unsigned aMp = (5 * aDoy + 2) / 153;
    theDay = aDoy - (153 * aMp + 2) / 5 + 1;
    theMonth = aMp < 10 ? aMp + 3 : aMp - 9;
    theYear = (long long)aYoe + anEra * 400 + (theMonth <= 2 ? 1 : 0);
  }

  const long long THE_EPOCH_DAYS = daysFromCivil(1979, 1, 1);
}

Quantity_Date::Quantity_Date(const Standard_Integer theMonth, const Standard_Integer theDay,
                             const Standard_Integer theYear, const Standard_Integer theHour,
                             const Standard_Integer theMinute, const Standard_Integer theSecond,
                             const Standard_Integer theMilliSecond, const Standard_Integer theMicroSecond)
: mySec(0), myUSec(0)
{
  SetValues(theMonth, theDay, theYear, theHour, theMinute, theSecond, theMilliSecond, theMicroSecond);
}

Standard_Boolean Quantity_Date::IsValid(const Standard_Integer theMonth, const Standard_Integer theDay,
                                        const Standard_Integer theYear, const Standard_Integer theHour,
                                        const Standard_Integer theMinute, const Standard_Integer theSecond,
                                        const Standard_Integer theMilliSecond, const Standard_Integer theMicroSecond)
{
  static const int THE_MONTH_DAYS[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
  if (theYear < 1979 || theMonth < 1 || theMonth > 12 || theDay < 1)
    return Standard_False;
  const int aMonthDays = THE_MONTH_DAYS[theMonth - 1] + (theMonth == 2 && IsLeap(theYear) ? 1 : 0);
  return theDay <= aMonthDays
      && theHour >= 0 && theHour <= 23
      && theMinute >= 0 && theMinute <= 59
      && theSecond >= 0 && theSecond <= 59
      && theMilliSecond >= 0 && theMilliSecond <= 999
      && theMicroSecond >= 0 && theMicroSecond <= 999;
}

void Quantity_Date::SetValues(const Standard_Integer theMonth, const Standard_Integer theDay,
                              const Standard_Integer theYear, const Standard_Integer theHour,
                              const Standard_Integer theMinute, const Standard_Integer theSecond,
                              const Standard_Integer theMilliSecond, const Standard_Integer theMicroSecond)
{
  if (!IsValid(theMonth, theDay, theYear, theHour, theMinute, theSecond, theMilliSecond, theMicroSecond))
    throw Quantity_DateDefinitionError("Quantity_Date::SetValues invalid parameters");
  const long long aDays = daysFromCivil(theYear, unsigned(theMonth), unsigned(theDay)) - THE_EPOCH_DAYS;
  mySec = aDays * 86400 + theHour * 3600 + theMinute * 60 + theSecond;
  myUSec = theMilliSecond * 1000 + theMicroSecond;
}

void Quantity_Date::Values(Standard_Integer& theMonth, Standard_Integer& theDay, Standard_Integer& theYear,
                           Standard_Integer& theHour, Standard_Integer& theMinute, Standard_Integer& theSecond,
                           Standard_Integer& theMilliSecond, Standard_Integer& theMicroSecond) const
{
  long long aYear = 0;
  unsigned aMonth = 0, aDay = 0;
  civilFromDays(mySec / 86400 + THE_EPOCH_DAYS, aYear, aMonth, aDay);
  theYear = Standard_Integer(aYear);
  theMonth = Standard_Integer(aMonth);
  theDay = Standard_Integer(aDay);
  theHour = Hour();
  theMinute = Minute();
  theSecond = Second();
  theMilliSecond = MilliSecond();
  theMicroSecond = MicroSecond();
}

Quantity_Date Quantity_Date::FromUnixTime(const long long theSeconds, const Standard_Integer theMicroSeconds)
{
  Quantity_Date aDate;
  const long long aSince1979 = theSeconds - THE_EPOCH_DAYS * 86400;
  if (aSince1979 < 0)
    return aDate;
  aDate.mySec = aSince1979;
  aDate.myUSec = theMicroSeconds >= 0 && theMicroSeconds < 1000000 ? theMicroSeconds : 0;
  return aDate;
}

Standard_Integer Quantity_Date::Year() const
{
  Standard_Integer aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
  Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
  return aYear;
}

Standard_Integer Quantity_Date::Month() const
{
  Standard_Integer aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
  Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
  return aMonth;
}

Standard_Integer Quantity_Date::Day() const
{
  Standard_Integer aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
  Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
  return aDay;
}
