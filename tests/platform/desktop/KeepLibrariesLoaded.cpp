// The window test's libraries stay mapped until the process ends, so that the leak check
// can name the driver a leak comes from (an unloaded library's frames have no name).
extern "C" int dlclose(void*)
{
    return 0;
}
