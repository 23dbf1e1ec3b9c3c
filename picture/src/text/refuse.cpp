#include "text/refuse.h"

#include <stdexcept>
#include <string>

namespace picture_detail
{
namespace
{

std::string Said(const char* szWhy) { return std::string("picture: ") + szWhy; }

} // namespace

void RefuseArgument(const char* szWhy) { throw std::invalid_argument(Said(szWhy)); }

void RefuseLength(const char* szWhy) { throw std::length_error(Said(szWhy)); }

void RefuseIndex(const char* szWhy) { throw std::out_of_range(Said(szWhy)); }

} // namespace picture_detail
