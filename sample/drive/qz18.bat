@echo off
echo Bérszámfejtés 2018
