// From a new process to the yardstick's first conversion.

#include <udunits2.h>

#include <cmath>
#include <cstdlib>

int main() {
    ut_set_error_message_handler(ut_ignore);
    const ut_system* system = ut_read_xml(nullptr);
    const cv_converter* converter =
        ut_get_converter(ut_parse(system, "m", UT_ASCII), ut_parse(system, "mm", UT_ASCII));
    std::_Exit(std::abs(cv_convert_double(converter, 0.01) - 10) < 1e-9 ? 0 : 1);
}
