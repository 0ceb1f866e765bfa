@echo off
echo Szja adatszolgáltatás 2021
